#pragma once

#include "device/app_store.h"
#include "engine/core/sequence.h"

namespace zorvat {

/// Lets a sequence await one operation of the store; `arguments` go before its callback.
template <class Answer, class Operation, class... Arguments>
Async<Answer> askStore(Operation operation, Arguments... arguments) {
    return Async<Answer>([=](Owner&, typename Async<Answer>::Answer answer) {
        std::invoke(operation, *AppStore::Inst, arguments..., std::move(answer));
    });
}

} // namespace zorvat

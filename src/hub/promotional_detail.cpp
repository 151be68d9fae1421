#include "hub/promotional_detail.h"

#include "hub/helpers.h"
#include "net/http.h"

namespace zorvat {

namespace {

Sequence download(std::string address, Sprite& target) {
    const HttpResponse response = co_await Http::fetch(HttpRequest::getPicture(Helpers::getStringifyURl(address)));
    target = response.picture;
}

} // namespace

Sequence PromotionalDetail::promotionalImageSet() {
    co_await download(background_image, _promMainTex);
    co_await download(close_button, _closeTex);
}

} // namespace zorvat

/*
 * Downloads pictures one after the other into sprites that the caller owns, and overwrites the
 * target with whatever the response holds, even after a failure.
 */
#include "hub/promotional_detail.h"

#include "hub/helpers.h"
#include "net/http.h"

namespace zorvat {

Sequence downloadPicture(std::string address, Sprite& target) {
    const HttpResponse response = co_await Http::fetch(HttpRequest::getPicture(Helpers::getStringifyURl(address)));
    target = response.picture;
}

Sequence PromotionalDetail::promotionalImageSet() {
    co_await downloadPicture(background_image, _promMainTex);
    co_await downloadPicture(close_button, _closeTex);
}

} // namespace zorvat

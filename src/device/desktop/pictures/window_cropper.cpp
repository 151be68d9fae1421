/*
 * Shows a picture under a frame and answers with the part inside it, as a square or an oval. The
 * viewer item is told the picture's size and reports its "selection", which is cut from a
 * full-size rendering. Going back or cancelling answers with an empty sprite.
 */
#include "device/desktop/pictures/desktop_pictures.h"
#include "device/desktop/sheet.h"

#include <QPainter>
#include <QQuickItem>

namespace zorvat::desktop {

namespace {

QImage cutOval(const QImage& square) {
    QImage oval(square.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners outside the ellipse must be cleared.
    oval.fill(Qt::transparent);
    QPainter painter(&oval);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture is the brush, so the ellipse's antialiased edge fades it out smoothly.
    painter.setBrush(square);
    painter.drawEllipse(oval.rect());
    return oval;
}

class CropperPanel : public Sheet<CropperPanel> {
public:
    void show(const Sprite& picture, Cropper::Shape shape, std::function<void(const Sprite&)> answer) {
        cropped = std::move(answer);
        isOval = shape == Cropper::Shape::Oval;
        photo.setSprite(picture);
        viewer.set("oval", isOval);
        viewer.set("photoWidth", picture.size().x);
        viewer.set("photoHeight", picture.size().y);
    }

private:
    void onAction(std::string_view id) override {
        if (id == "crop")
            closeWith([this] { cropped(selection()); });
        else if (id == "cancel")
            onBackKey();
        else
            Sheet::onAction(id);
    }

    void onBackKey() override {
        closeWith([this] { cropped({}); });
    }

    Sprite selection() const {
        const Vec2 size = photo.sprite().size();
        const QImage whole = photo.sprite().render(static_cast<int>(size.x), static_cast<int>(size.y));
        const QRectF frame = viewer.item()->property("selection").toRectF();
        // Rounding and dragging may push the frame past the edge. With an 800 by 600 picture and a
        // frame at (300.4, -2) that is 600.3 wide, the side becomes 600, x is held to 200 and y to
        // 0.
        const int side = std::clamp(qRound(frame.width()), 1, std::min(whole.width(), whole.height()));
        const QImage square = whole.copy(std::clamp(qRound(frame.x()), 0, whole.width() - side),
                                         std::clamp(qRound(frame.y()), 0, whole.height() - side), side, side);
        return Sprite(isOval ? cutOval(square) : square);
    }

    Node viewer{this, "viewer"};
    Picture photo{this, "photo"};
    bool isOval = false;
    std::function<void(const Sprite&)> cropped;
};

} // namespace

void WindowCropper::crop(const Sprite& picture, Shape shape, std::function<void(const Sprite&)> cropped) {
    create<CropperPanel>(Stage::layer(Layer::Device))->show(picture, shape, std::move(cropped));
}

} // namespace zorvat::desktop

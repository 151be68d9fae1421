#include "device/desktop/pictures/desktop_pictures.h"
#include "device/desktop/sheet.h"

#include <QImage>
#include <QQuickItem>

namespace zorvat::desktop {

namespace {

/// Long enough for the panel to open before the camera's libraries hold the game up.
constexpr Seconds startDelay = 0.5s;

class CameraPanel : public Sheet<CameraPanel> {
public:
    void show(int size, PathCallback answer) {
        maxSize = size;
        saved = std::move(answer);
        after(startDelay, [this] { node().set("photoFile", (Files::data() / "cache" / "photo.jpg").string()); });
    }

private:
    void onAction(std::string_view id) override {
        // The template takes the photo on "shoot" and answers with "taken" once it is saved.
        if (id == "taken")
            closeWith([this] { saved(shrunkPhoto()); });
        else if (id != "shoot")
            Sheet::onAction(id);
    }

    void onBackKey() override {
        closeWith([this] { saved({}); });
    }

    std::string shrunkPhoto() const {
        const QString file = node().item()->property("savedFile").toString();
        const QImage photo(file);
        if (std::max(photo.width(), photo.height()) > maxSize)
            photo.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(file, "JPEG");
        return file.toStdString();
    }

    int maxSize = 0;
    PathCallback saved;
};

} // namespace

void WindowCamera::capture(int maxSize, PathCallback saved) {
    create<CameraPanel>(Stage::layer(Layer::Device))->show(maxSize, std::move(saved));
}

} // namespace zorvat::desktop

/*
 * Shows a folder as a list of entries and answers with the path of the file that the player picks.
 * Clicks, the "up" and "open" actions and the typed path all lead to open(), which either browses
 * on or finishes. The answer is an empty path when the player goes back.
 */
#include "device/desktop/pictures/desktop_pictures.h"
#include "device/desktop/sheet.h"
#include "engine/core/qt_text.h"

#include <QDir>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace zorvat::desktop {

namespace {

constexpr int thumbnailSize = 256;

QString firstFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name a pictures folder that does not exist; the home folder then takes its
    // place.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

class GalleryEntry : public View<GalleryEntry> {
public:
    void show(const QFileInfo& file, std::function<void()> chosen) {
        button.setText(file.fileName().toStdString());
        symbol.setSprite(Sprite::named(file.isDir() ? "emoji:📁" : "Icons/gallery"));
        if (!file.isDir())
            start(showThumbnail(file.filePath().toStdString()));
        button.onClick(std::move(chosen));
    }

private:
    // The path is taken by value, because the coroutine outlives the call that started it.
    Sequence showThumbnail(std::string path) const {
        const Sprite picture = co_await loadPicture(std::move(path), thumbnailSize);
        thumbnail.setSprite(picture);
        // The symbol gives way once there is a thumbnail, and stays if the picture came back
        // empty.
        symbol.setActive(!picture);
    }

    Button button{this, "entry"};
    Picture symbol{this, "symbol"};
    Picture thumbnail{this, "thumbnail"};
};

class GalleryPanel : public Sheet<GalleryPanel> {
public:
    void show(std::string_view heading, std::string_view mimeType, PathCallback answer) {
        picked = std::move(answer);
        title.setText(heading);
        // The type becomes file patterns, such as *.png for image/png. A type that the database
        // does not know gives none, and then all files are listed.
        folder.setNameFilters(QMimeDatabase().mimeTypeForName(toQt(mimeType)).globPatterns());
        pathField.onSubmit([this] { openTyped(); });
        browse(firstFolder());
    }

private:
    void onAction(std::string_view id) override {
        if (id == "up")
            open("..");
        else if (id == "open")
            openTyped();
        else
            Sheet::onAction(id);
    }

    void onBackKey() override { finish({}); }

    void finish(const std::string& path) {
        closeWith([&] { picked(path); });
    }

    void openTyped() {
        if (const std::string typed = trimmed(pathField.text()); !typed.empty())
            open(toQt(typed));
    }

    /// `name` is a whole path, or one from the folder in view.
    void open(const QString& name) {
        // QFileInfo ignores the folder when the name is an absolute path. Otherwise it resolves
        // against the folder: ".." in /home/a/Pictures leads to /home/a, as the canonical path
        // drops the dots.
        const QFileInfo file(folder, name);
        if (file.isDir())
            browse(file.canonicalFilePath());
        else if (file.exists())
            finish(file.absoluteFilePath().toStdString());
        else
            location.setText("There is no such file or folder.");
    }

    void browse(const QString& path) {
        folder.setPath(path);
        location.setText(path.toStdString());
        pathField.setText({});
        // AllDirs exempts folders from the name patterns, so the player can still walk through
        // them.
        const QFileInfoList files = folder.entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                                         QDir::DirsFirst | QDir::IgnoreCase);
        entries.show<GalleryEntry>(std::vector(files.begin(), files.end()),
                                   [this](GalleryEntry& entry, const QFileInfo& file) {
                                       // The click comes after this call, so the handler keeps its
                                       // own copy of the file.
                                       entry.show(file, [this, file] { open(file.filePath()); });
                                   });
        entries.scrollToStart();
    }

    Label location{this, "location"};
    LazyList entries{this, "entries"};
    InputField pathField{this, "pathField"};
    QDir folder;
    PathCallback picked;
};

} // namespace

void FolderGallery::pick(std::string_view title, std::string_view mimeType, PathCallback picked) {
    create<GalleryPanel>(Stage::layer(Layer::Device))->show(title, mimeType, std::move(picked));
}

} // namespace zorvat::desktop

#include "app/editcontroller.h"

#include "app/busywait.h"
#include "app/logging.h"
#include "core/localetexts.h"
#include "model/directorymodel.h"
#include "model/currentdocument.h"
#include "model/documents/image.h"
#include "model/documents/imagestatic.h"
#include "model/media/save/formatkeeping.h"
#include "model/media/imagetransforms.h"
#include "platform/fileidentity.h"
#include "window/resizesizes.h"
#include "window/windowprompts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

namespace {

// A file may hold any number of parts of its own: the first so many are named, the rest counted.
constexpr size_t kNamedParts = 10;

} // namespace

EditController::EditController(DirectoryModel *model, CurrentDocument *document,
                               WindowPrompts *prompts)
    : m_model(model)
    , m_document(document)
    , m_prompts(prompts)
{
}

EditController::~EditController() = default;

bool EditController::hasWholePicture(const Image &document)
{
    const DocumentKind kind = document.type();
    if (kind != DocumentKind::StillImage && kind != DocumentKind::AnimatedImage)
        return true;
    if (!document.loadError().isEmpty() || document.isDamaged())
        return false;
    return kind != DocumentKind::StillImage || !document.size().isEmpty();
}

std::shared_ptr<ImageStatic> EditController::stillImageOf(const QString &path) const
{
    return std::dynamic_pointer_cast<ImageStatic>(m_model->fetchImage(path));
}

QString EditController::editRefusal(const Image *document, const QString &kindRefusal) const
{
    if (!document)
        return tr("Could not open image");
    if (document->type() != DocumentKind::StillImage)
        return kindRefusal;
    // A file that did not decode leaves a document without a picture: there is nothing to edit.
    if (!document->loadError().isEmpty() || document->size().isEmpty())
        return tr("Cannot edit %1: the file could not be read as a picture.")
            .arg(document->fileName());
    // One that decoded only in part shows that part, which is not the file's picture.
    if (document->isDamaged())
        return tr("Cannot edit %1: the file is damaged.").arg(document->fileName());
    return {};
}

// ---- Edits -----------------------------------------------------------------------------------

void EditController::rotateLeft()
{
    editCommand([](std::shared_ptr<const QImage> image) {
        return ImageTransforms::rotateImage(std::move(image), -90);
    }, tr("Can only rotate static images"), QTransform().rotate(-90), {Step::Kind::RotateLeft, {}});
}

void EditController::rotateRight()
{
    editCommand([](std::shared_ptr<const QImage> image) {
        return ImageTransforms::rotateImage(std::move(image), 90);
    }, tr("Can only rotate static images"), QTransform().rotate(90), {Step::Kind::RotateRight, {}});
}

void EditController::flipH()
{
    editCommand([](std::shared_ptr<const QImage> image) {
        return ImageTransforms::flipHorizontal(std::move(image));
    }, tr("Can only flip static images"), QTransform::fromScale(-1, 1),
       {Step::Kind::FlipHorizontal, {}});
}

void EditController::flipV()
{
    editCommand([](std::shared_ptr<const QImage> image) {
        return ImageTransforms::flipVertical(std::move(image));
    }, tr("Can only flip static images"), QTransform::fromScale(1, -1),
       {Step::Kind::FlipVertical, {}});
}

void EditController::editCommand(const Operation &operation, const QString &refusal,
                                 const QTransform &preview, const Step &step)
{
    // The folder page has no picture to turn, and an open crop selection would no longer fit one.
    if (m_document->folderPageShown() || m_prompts->isCropPanelActive())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    // The current file's document is cached from the moment it is shown until it is left; one
    // still loading leaves the previous picture on screen, which must not be turned.
    const bool onScreen = m_model->isCached(path);
    const std::shared_ptr<Image> document = m_model->fetchImage(path);
    if (const QString why = editRefusal(document.get(), refusal); !why.isEmpty()) {
        m_prompts->showError(why);
        return;
    }
    // Turning a large picture takes a while: its screen-sized copy turns first, so that the key
    // shows its effect at once; the edited picture then takes its place.
    const bool heldOrRoom = document->isEdited()
                            || m_model->editedFiles().size() < maxUnsavedDocuments;
    if (onScreen && heldOrRoom)
        m_prompts->previewTransform(preview);
    editCurrentImage(false, operation, step);
    m_prompts->endTransformPreview();
}

void EditController::crop(QRect rect)
{
    if (m_document->folderPageShown())
        return;
    editCurrentImage(false, [rect](std::shared_ptr<const QImage> image) {
        return ImageTransforms::cropImage(std::move(image), rect);
    }, Step::crop(rect));
}

void EditController::cropAndSave(QRect rect)
{
    if (m_document->folderPageShown())
        return;
    editCurrentImage(true, [rect](std::shared_ptr<const QImage> image) {
        return ImageTransforms::cropImage(std::move(image), rect);
    }, Step::crop(rect));
}

void EditController::resize(QSize size)
{
    if (!ResizeSizes::isValidSide(size.width()) || !ResizeSizes::isValidSide(size.height())) {
        qCWarning(lcApp) << "Resize to" << size << "refused: each side must be 1 to"
                         << ResizeSizes::maxSide;
        return;
    }
    // The picture the scaler would allocate must be one the program could read back.
    if (!ResizeSizes::fitsAllocationLimit(size)) {
        const qint64 limit = qint64(ResizeSizes::allocationLimitMiB()) * 1024 * 1024;
        m_prompts->showError(tr("Cannot resize to %1 x %2: the picture would be larger than %3.")
                                 .arg(countText(size.width()), countText(size.height()),
                                      isolatedText(dataSizeText(limit))));
        return;
    }
    editCurrentImage(false, [size](std::shared_ptr<const QImage> image) {
        return ImageTransforms::scaleShared(std::move(image), size, FilterBilinear);
    }, {Step::Kind::Other, {}});
}

void EditController::editCurrentImage(bool save, const Operation &operation, const Step &step)
{
    if (m_model->isEmpty())
        return;
    const QString currentPath = m_document->currentFilePath();
    int unsaved = m_model->editedFiles().size();
    bool refusedForRoom = false;
    // What the saves have to say beyond success, each once.
    QStringList notes;
    for (const QString &path : m_document->targetPaths()) {
        const std::shared_ptr<ImageStatic> document = stillImageOf(path);
        if (!document)
            continue;
        // A document saved at once is not held; any other new edit needs room to be kept.
        const bool newlyEdited = !save && !document->isEdited();
        if (newlyEdited && unsaved >= maxUnsavedDocuments) {
            refusedForRoom = true;
            continue;
        }
        std::unique_ptr<QImage> edited(operation(document->currentImage()));
        // An edit that gives the loaded picture back leaves the document unedited.
        if (document->setEditedImage(std::move(edited), step) && newlyEdited && document->isEdited())
            ++unsaved;
        // Shows the edit at once when the path is the current file.
        m_model->updateImage(path, document);
        if (save) {
            MetadataShortfall shortfall;
            const SaveOutcome outcome = saveDocument(path, path, shortfall);
            addNote(notes, noteOn(outcome, path, shortfall));
            if (outcome == SaveOutcome::Failed)
                addNote(notes, failedText(path, path));
            if (path != currentPath)
                m_model->unload(path);
        }
    }
    m_document->updateInfoString();
    if (!notes.isEmpty())
        m_prompts->showError(notes.join(QLatin1Char(' ')));
    if (refusedForRoom)
        m_prompts->showError(tr("%n pictures have unsaved edits: save or discard some of them first.",
                           nullptr, maxUnsavedDocuments));
}

// ---- Commands of the tools -------------------------------------------------------------------

void EditController::toggleCropPanel()
{
    if (m_model->isEmpty())
        return;
    if (m_prompts->isCropPanelActive()) {
        m_prompts->triggerCropPanel();
        return;
    }
    if (!m_document->documentShown())
        return;
    const std::shared_ptr<Image> document = m_model->fetchImage(m_document->selectedOrCurrentPath());
    if (const QString why = editRefusal(document.get(), tr("Can only crop static images"));
        !why.isEmpty()) {
        m_prompts->showError(why);
        return;
    }
    m_prompts->triggerCropPanel();
}

void EditController::showResizeDialog()
{
    if (m_model->isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    if (path.isEmpty())
        return;
    const std::shared_ptr<Image> document = m_model->fetchImage(path);
    if (const QString why = editRefusal(document.get(), tr("Can only resize static images"));
        !why.isEmpty()) {
        m_prompts->showError(why);
        return;
    }
    m_prompts->showResizeDialog(document->size());
}

void EditController::discardEdits()
{
    if (m_model->isEmpty())
        return;
    discardEditsOf(m_document->selectedOrCurrentPath());
}

void EditController::discardEditsOf(const QString &path)
{
    if (const std::shared_ptr<ImageStatic> document = stillImageOf(path)) {
        document->discardEdits();
        m_model->updateImage(path, document);
    }
    m_prompts->hideSaveOverlay();
}

// ---- Saving ----------------------------------------------------------------------------------

void EditController::requestSavePath()
{
    if (m_model->isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    // A picture that could not be read whole is never written: said before a name is asked for,
    // as a save over the file says it.
    if (m_model->isCached(path)) {
        if (const std::shared_ptr<Image> document = m_model->fetchImage(path);
            document && !hasWholePicture(*document)) {
            m_prompts->showError(tr("Nothing to save: the file could not be read whole."));
            return;
        }
    }
    m_prompts->showSaveDialog(path);
}

void EditController::saveCurrentFile()
{
    saveCurrentFileAs(m_document->selectedOrCurrentPath());
}

void EditController::saveCurrentFileAs(const QString &destPath)
{
    if (m_model->isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    // A still picture whose save encodes it (an edit, or a copy in another format) needs a writer
    // of its name's format: a name no writer takes (a PSD's) is said before anything is tried.
    const QFileInfo dest(destPath);
    const QByteArray format = FormatKeeping::formatName(dest.suffix().toLatin1());
    const std::shared_ptr<ImageStatic> still = m_model->isCached(path) ? stillImageOf(path) : nullptr;
    const bool encodes = still && FormatKeeping::encodes(still->isEdited(), still->format().toLatin1(), format);
    if (encodes && !format.isEmpty() && !FormatKeeping::canWrite(format)) {
        m_prompts->showError(tr("Cannot save %1: files in the %2 format cannot be written. Choose another format, "
                                "such as JPEG or PNG.")
                                 .arg(dest.fileName(), dest.suffix().toUpper()));
        return;
    }
    MetadataShortfall shortfall;
    switch (saveDocument(path, destPath, shortfall)) {
    case SaveOutcome::Saved:
        // Metadata the file was written without, or with unread, is no success to pass over.
        if (shortfall.isEmpty())
            m_prompts->showMessageSuccess(savedText(shortfall));
        else
            m_prompts->showError(savedText(shortfall));
        m_document->updateInfoString();
        break;
    case SaveOutcome::Refused:
        m_prompts->showError(refusedText(path, shortfall));
        break;
    case SaveOutcome::Failed:
        m_prompts->showError(failedText(path, destPath));
        break;
    case SaveOutcome::NothingToSave:
        m_prompts->showError(tr("Nothing to save: the file could not be read whole."));
        break;
    case SaveOutcome::Declined:
        break;
    }
}

bool EditController::saveFile(const QString &path)
{
    return saveFile(path, path);
}

bool EditController::saveFile(const QString &path, const QString &destPath)
{
    MetadataShortfall shortfall;
    return saveDocument(path, destPath, shortfall) == SaveOutcome::Saved;
}

QString EditController::savedText(const MetadataShortfall &shortfall)
{
    using Part = MetadataShortfall::Part;
    QString text = tr("File saved.");
    if (shortfall.encodedAgain)
        text += QLatin1Char(' ') + tr("The picture was encoded again.");
    if (shortfall.left & Part::Unknown)
        text += QLatin1Char(' ') + tr("Metadata not carried over.");
    else if (shortfall.left)
        text += QLatin1Char(' ') + tr("Metadata not carried over: %1.").arg(partNames(shortfall.left));
    if (shortfall.unread)
        text += QLatin1Char(' ')
                + tr("Metadata copied unchanged, as it could not be read: %1.").arg(partNames(shortfall.unread));
    if (shortfall.keptUnchanged)
        text += QLatin1Char(' ') + tr("Kept unchanged: %1.").arg(trailerNames(shortfall.keptUnchanged));
    if (shortfall.leftOut || !shortfall.partsLeft.empty()) {
        QStringList names;
        if (shortfall.leftOut)
            names << trailerNames(shortfall.leftOut);
        names << filePartNames(shortfall.partsLeft);
        // The count of the parts not named closes a list of its own words.
        const QString listed = shortfall.partsLeft.size() > kNamedParts ? names.join(QStringLiteral(", "))
                                                                        : QLocale().createSeparatedList(names);
        text += QLatin1Char(' ') + tr("Left out: %1.").arg(listed);
    }
    if (shortfall.notConverted)
        text += QLatin1Char(' ') + tr("Not kept in the new format: %1.").arg(heldNames(shortfall, shortfall.notConverted));
    return text;
}

QString EditController::partNames(MetadataShortfall::Parts parts)
{
    using Part = MetadataShortfall::Part;
    QStringList names;
    if (parts & Part::Exif)
        names << QStringLiteral("EXIF");
    if (parts & Part::Iptc)
        names << QStringLiteral("IPTC");
    if (parts & Part::Xmp)
        names << QStringLiteral("XMP");
    if (parts & Part::Comment)
        names << tr("comment");
    if (parts & Part::ColourProfile)
        names << tr("colour profile");
    if (parts & Part::OldPictureData)
        names << tr("data made for the picture before the edit");
    if (parts & Part::Thumbnail)
        names << tr("thumbnail");
    if (parts & Part::Georeferencing)
        names << tr("georeferencing");
    if (parts & Part::SignificantBits)
        names << tr("significant bits");
    if (parts & Part::BackgroundColour)
        names << tr("background colour");
    return QLocale().createSeparatedList(names);
}

QString EditController::trailerNames(MetadataShortfall::TrailerParts parts)
{
    using Part = MetadataShortfall::TrailerPart;
    QStringList names;
    if (parts & Part::MotionVideo)
        names << tr("the motion video");
    if (parts & Part::Preview)
        names << tr("the preview");
    if (parts & Part::GainMap)
        names << tr("the gain map");
    if (parts & Part::OtherViews)
        names << tr("the other views");
    if (parts & Part::OtherPictures)
        names << tr("the other pictures");
    if (parts & Part::PictureIndex)
        names << tr("the picture index");
    if (parts & Part::Data)
        names << tr("data after the picture");
    return QLocale().createSeparatedList(names);
}

QString EditController::heldNames(const MetadataShortfall &shortfall, MetadataShortfall::Helds held)
{
    using Held = MetadataShortfall::Held;
    QStringList names;
    if (held & Held::Pages)
        names << tr("%n pages", nullptr, shortfall.held.pages);
    if (held & Held::Sizes)
        names << tr("%n icon sizes", nullptr, shortfall.held.sizes);
    if (held & Held::Images)
        names << tr("%n images", nullptr, shortfall.held.images);
    if (held & Held::BitDepth)
        names << tr("%n bits per sample", nullptr, shortfall.held.bits);
    if (held & Held::ColourModel)
        names << tr("CMYK colours");
    if (held & Held::Alpha)
        names << tr("transparency");
    if (held & Held::Compression)
        names << tr("its own compression");
    if (held & Held::Palette)
        names << tr("a palette of colours");
    if (held & Held::Frames)
        names << tr("%n frames", nullptr, shortfall.held.frames);
    return QLocale().createSeparatedList(names);
}

QStringList EditController::filePartNames(const std::vector<MetadataShortfall::FilePart> &parts)
{
    using Kind = MetadataShortfall::FilePart::Kind;
    QStringList names;
    for (const MetadataShortfall::FilePart &part : parts) {
        if (size_t(names.size()) == kNamedParts) {
            names << tr("and %n more", nullptr, int(parts.size() - kNamedParts));
            break;
        }
        // The file's own name for it, as bytes it may hold: shown as Latin-1, which any byte is.
        const QString name = QString::fromLatin1(part.name);
        switch (part.kind) {
        case Kind::Chunk:
            names << tr("the chunk %1").arg(name);
            break;
        case Kind::Box:
            names << tr("the box %1").arg(name);
            break;
        case Kind::Item:
            names << tr("the item %1").arg(name);
            break;
        case Kind::Tag:
            names << tr("the tag %1").arg(name);
            break;
        case Kind::Following:
            names << tr("data after the picture");
            break;
        }
    }
    return names;
}

QString EditController::unwrittenText(const QString &name, const MetadataShortfall::Unwritten &unwritten)
{
    using Why = MetadataShortfall::Unwritten::Why;
    const QString detail = QString::fromUtf8(unwritten.detail);
    switch (unwritten.why) {
    case Why::None:
        break;
    case Why::ReadBack:
        return tr("Cannot save %1: the written file did not read back as the picture. The file is left as it was.")
            .arg(name);
    case Why::PageUnreadable:
        return tr("Cannot save %1: page %2 cannot be read.").arg(name).arg(unwritten.index);
    case Why::ImageUnreadable:
        return tr("Cannot save %1: image %2 cannot be read.").arg(name).arg(unwritten.index);
    case Why::PageUncopyable:
        return tr("Cannot save %1: page %2 cannot be copied.").arg(name).arg(unwritten.index);
    case Why::HotspotAfterRescale:
        return tr("Cannot save %1: the cursor's hotspot cannot be placed after a rescale.").arg(name);
    case Why::IconEntry:
        return tr("Cannot save %1: its icon entry %2 cannot be written back.")
            .arg(name, detail.isEmpty() ? QString::number(unwritten.index) : detail);
    case Why::IconSizeFixed:
        return tr("Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale "
                  "changes them.")
            .arg(name);
    case Why::LosslessTurn:
        return detail.isEmpty() ? tr("Cannot save %1: the picture cannot be turned without loss.").arg(name)
                                : tr("Cannot save %1: the picture cannot be turned without loss (%2).").arg(name, detail);
    case Why::Encoder:
        return tr("Cannot save %1: the picture could not be encoded as %2.").arg(name, detail.toUpper());
    case Why::TrailerPointers:
        return tr("Cannot save %1: the pointers to what follows the picture cannot be written anew.").arg(name);
    }
    return {};
}

QString EditController::noteOn(SaveOutcome outcome, const QString &path, const MetadataShortfall &shortfall)
{
    if (outcome == SaveOutcome::Refused)
        return refusedText(path, shortfall);
    return outcome == SaveOutcome::Saved && !shortfall.isEmpty() ? savedText(shortfall) : QString();
}

void EditController::addNote(QStringList &notes, const QString &note)
{
    if (!note.isEmpty() && !notes.contains(note))
        notes << note;
}

QString EditController::refusedText(const QString &path, const MetadataShortfall &shortfall)
{
    using Part = MetadataShortfall::Part;
    const QString name = QFileInfo(path).fileName();
    if (shortfall.unkept)
        return tr("Cannot save %1: it holds %2, which cannot be written back in its format. Save As can "
                  "write a copy in another format.")
            .arg(name, heldNames(shortfall, shortfall.unkept));
    if (shortfall.unwritten)
        return unwrittenText(name, shortfall.unwritten);
    if (shortfall.sourceTooLarge)
        return tr("Cannot save %1: the file is too large to be read back whole, and what it holds beside its "
                  "picture could not be kept. Save As can write a copy in another format.")
            .arg(name);
    if (shortfall.pointersTooLarge)
        return tr("Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB "
                  "a JPEG segment holds.")
            .arg(name);
    const bool xmp = shortfall.staleOrientationIn & Part::Xmp;
    // EXIF where the shortfall does not say.
    const bool exif = (shortfall.staleOrientationIn & Part::Exif) || !xmp;
    if (exif && xmp)
        return tr("Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.").arg(name);
    if (xmp)
        return tr("Cannot save %1: the orientation in its XMP data cannot be brought up to date.").arg(name);
    return tr("Cannot save %1: the orientation in its EXIF data cannot be brought up to date.").arg(name);
}

QString EditController::failedText(const QString &path, const QString &destPath) const
{
    using Reason = SaveFailure::Reason;
    const std::shared_ptr<Image> document = m_model->isCached(path) ? m_model->fetchImage(path) : nullptr;
    const SaveFailure failure = document ? document->lastSaveFailure() : SaveFailure();
    const QFileInfo dest(destPath);
    const QString name = dest.fileName();
    // Another file than the document's own, left as another program left it: not asked about.
    if (document && document->changedDuringLastSave())
        return tr("Could not save %1: another program changed what stands there while it was being saved.").arg(name);
    QString text;
    switch (failure.reason) {
    case Reason::DiskFull:
        text = tr("Could not save %1: the disk is full.").arg(name);
        break;
    case Reason::TooLarge:
        text = tr("Could not save %1: the file would be larger than its disk or the system allows.").arg(name);
        break;
    case Reason::ReadOnlyFolder:
        text = tr("Could not save %1: its folder is read-only.").arg(name);
        break;
    case Reason::NotPermitted:
        text = tr("Could not save %1: you are not permitted to change it.").arg(name);
        break;
    case Reason::NotAFile:
        text = tr("Could not save %1: it is not a regular file.").arg(name);
        break;
    case Reason::UnwritableFormat:
        text = dest.suffix().isEmpty()
                   ? tr("Could not save %1: its name has no suffix to say which format to write.").arg(name)
                   : tr("Could not save %1: pictures cannot be written as %2.").arg(name, dest.suffix().toUpper());
        break;
    case Reason::NoBackupName:
        text = tr("Could not save %1: every name for the copy a save keeps beside it is taken.").arg(name);
        break;
    case Reason::Unknown:
        text = tr("Could not save file.");
        break;
    }
    // The only good copy left: the user must know where it is before anything else happens.
    if (!failure.keptCopy.isEmpty())
        text += QLatin1Char(' ') + tr("What %1 held could not be put back; it is kept in %2.").arg(name, failure.keptCopy);
    return text;
}

EditController::SaveOutcome EditController::writeDocument(const QString &path,
                                                          const QString &destPath,
                                                          MetadataShortfall &shortfall)
{
    // Another program that changes, replaces or removes the file while it is saved is asked
    // about as for a file changed before, and the file is written only on a yes: as often as
    // that happens, each answer the user's own.
    bool changedDuringSave = false;
    for (;;) {
        shortfall = {};
        // The model saves only a cached document of the folder, through the document's own
        // save, which keeps the owner, group and mode of a file written over and restores it when
        // the write fails.
        std::shared_ptr<Image> document;
        bool ownFile = false;
        FileIdentity approved;
        if (m_model->isCached(path) && !destPath.isEmpty()) {
            document = m_model->fetchImage(path);
            // A picture that could not be read, or only in part, is never written anywhere, and
            // is never reported saved.
            if (document && !hasWholePicture(*document))
                return SaveOutcome::NothingToSave;
            ownFile = document && document->isOwnFile(destPath);
            // Nothing to write: the file already holds the picture shown.
            if (ownFile && !document->isEdited())
                return SaveOutcome::Saved;
            if (ownFile && !overwriteAllowed(*document, destPath, changedDuringSave, approved))
                return SaveOutcome::Declined;
        }
        // The document's own file is written only while it is the one just approved; another
        // file only while it is the one the save finds.
        const bool saved = runSave([&] {
            return ownFile ? m_model->saveFile(path, destPath, approved) : m_model->saveFile(path, destPath);
        });
        if (document)
            shortfall = document->lastSaveShortfall();
        if (saved)
            return SaveOutcome::Saved;
        if (ownFile && document->changedDuringLastSave()) {
            changedDuringSave = true;
            continue;
        }
        // The full picture, made for the write, may be the first to find the file damaged.
        if (document && document->isDamaged())
            return SaveOutcome::NothingToSave;
        if (shortfall.refuses())
            return SaveOutcome::Refused;
        qCWarning(lcApp) << "Could not save" << path << "to" << destPath;
        return SaveOutcome::Failed;
    }
}

bool EditController::runSave(const std::function<bool()> &save)
{
    BusyWait busy(m_prompts->dialogParent());
    ImageStatic::setWorkRunner([&busy](const std::function<void()> &work) { busy.run(work); });
    m_saving = true;
    const auto done = qScopeGuard([this] {
        ImageStatic::setWorkRunner({});
        m_saving = false;
    });
    return save();
}

EditController::SaveOutcome EditController::saveDocument(const QString &path,
                                                         const QString &destPath,
                                                         MetadataShortfall &shortfall)
{
    const SaveOutcome outcome = writeDocument(path, destPath, shortfall);
    if (outcome != SaveOutcome::Saved)
        return outcome;
    m_prompts->hideSaveOverlay();
    const QString written = QDir::cleanPath(QFileInfo(destPath).absoluteFilePath());
    if (m_model->containsFile(written) && written != m_document->currentFilePath()) {
        // A copy saved into the open folder becomes the current file; the original goes back to
        // what is on disk.
        discardEditsOf(path);
        if (!m_document->folderPageShown())
            m_document->loadPath(written);
    }
    return SaveOutcome::Saved;
}

bool EditController::overwriteAllowed(const Image &document, const QString &destPath,
                                      bool changedDuringSave, FileIdentity &approved)
{
    // What the save may write over is taken before the file is judged: whatever happens to it
    // later, the save itself finds.
    approved = FileIdentity::of(destPath);
    if (!changedDuringSave) {
        const QFileInfo onDisk(document.filePath());
        // A file that is gone is simply written anew.
        if (!onDisk.exists() && !onDisk.isSymLink())
            return true;
        // The same file, unchanged: the same inode of the same kind of path, size and times. A
        // document without a record of its file falls back on the size and modification time.
        const FileIdentity loaded = document.identityAtLoad();
        const FileIdentity now = FileIdentity::of(document.filePath());
        const bool unchanged = loaded.isValid() ? now.sameAs(loaded) && now.isRegularFile()
                                                : onDisk.size() == document.fileSize()
                                                      && onDisk.lastModified() == document.lastModified();
        if (unchanged)
            return true;
    }
    qCInfo(lcApp) << document.filePath() << "changed on disk since it was loaded";
    return m_prompts->showConfirmation(tr("File changed"), changedQuestion(document));
}

QString EditController::changedQuestion(const Image &document)
{
    const QFileInfo now(document.filePath());
    // A link put in the file's place leads the save elsewhere: the user is told where.
    if (now.isSymLink() && !document.identityAtLoad().isLink()) {
        const QString canonical = now.canonicalFilePath();
        const QString target = canonical.isEmpty() ? now.symLinkTarget() : canonical;
        qCInfo(lcApp) << document.filePath() << "is a link to" << target << "now";
        return tr("%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?")
            .arg(document.fileName(), target);
    }
    return tr("%1 was changed by another program after it was opened. Overwrite it with the edited "
              "picture?")
        .arg(document.fileName());
}

// ---- Before edits would be dropped -----------------------------------------------------------

bool EditController::settleEdits()
{
    return settle(m_model->editedFiles(), false);
}

bool EditController::settleEditsBeforeClosing()
{
    return settle(m_model->editedFiles(), true);
}

bool EditController::settleEditOf(const QString &path)
{
    return settle(m_model->editedFiles().contains(path) ? QStringList{path} : QStringList{}, false);
}

bool EditController::settle(QStringList paths, bool closing)
{
    // Whatever would open another folder or close the window while a save runs (a path sent by a
    // second start) would pull the folder from under it: it is refused.
    if (m_saving)
        return false;
    if (paths.isEmpty())
        return true;
    // Whatever would drop edits while the question is open (a path sent by a second start) waits
    // for its answer: it is refused.
    if (m_asking)
        return false;
    paths.sort();
    QStringList names;
    for (const QString &path : std::as_const(paths))
        names << QFileInfo(path).fileName();
    m_asking = true;
    const UnsavedEditsAnswer answer = m_prompts->askAboutUnsavedEdits(names);
    m_asking = false;
    if (answer == UnsavedEditsAnswer::Cancel)
        return false;

    const QString currentPath = m_document->currentFilePath();
    bool failed = false;
    bool declined = false;
    QStringList notes;
    for (const QString &path : std::as_const(paths)) {
        if (answer == UnsavedEditsAnswer::Discard) {
            if (const std::shared_ptr<ImageStatic> document = stillImageOf(path)) {
                document->discardEdits();
                // The unedited picture is shown again.
                if (path == currentPath)
                    m_model->updateImage(path, document);
            }
            continue;
        }
        MetadataShortfall shortfall;
        const SaveOutcome outcome = writeDocument(path, path, shortfall);
        addNote(notes, noteOn(outcome, path, shortfall));
        switch (outcome) {
        case SaveOutcome::Saved:
        case SaveOutcome::NothingToSave:
            break;
        case SaveOutcome::Failed:
            failed = true;
            addNote(notes, failedText(path, path));
            break;
        case SaveOutcome::Declined:
            declined = true;
            break;
        case SaveOutcome::Refused:
            // Not written: the edit is held, as after a failed write.
            declined = true;
            break;
        }
    }
    if (const std::shared_ptr<Image> current = m_model->isCached(currentPath)
                                                   ? m_model->fetchImage(currentPath)
                                                   : nullptr;
        !current || !current->isEdited()) {
        m_prompts->hideSaveOverlay();
    }
    m_document->updateInfoString();
    // An edit that could not be written is still held, and so is everything else.
    const bool settled = !failed && !declined;
    if (!notes.isEmpty()) {
        // A message shown over the window for a while would go with it, unread: the window
        // stays until the user has read it.
        if (closing && settled)
            m_prompts->showNote(notes.join(QLatin1Char(' ')));
        else
            m_prompts->showError(notes.join(QLatin1Char(' ')));
    }
    return settled;
}

#include "model/media/trailer/trailerxmp.h"

#include "model/logging.h"

#include <exiv2/exiv2.hpp>

#include <map>
#include <string>

namespace TrailerXmp {

namespace {

const char *const kCameraNamespace = "http://ns.google.com/photos/1.0/camera/";
const char *const kContainerNamespace = "http://ns.google.com/photos/1.0/container/";
const char *const kGainMapNamespace = "http://ns.adobe.com/hdr-gain-map/1.0/";

// The properties of GCamera that say the file holds a motion video.
const char *const kMotionProperties[] = {"MicroVideo",  "MicroVideoVersion",  "MicroVideoOffset",
                                         "MicroVideoPresentationTimestampUs", "MotionPhoto",
                                         "MotionPhotoVersion", "MotionPhotoPresentationTimestampUs"};

// The prefix Exiv2 knows a namespace by, once a packet declaring it was parsed; empty when none.
std::string prefixOf(const char *uri)
{
    try {
        return Exiv2::XmpProperties::prefix(uri);
    } catch (const std::exception &) {
        return {};
    }
}

// A count of bytes as a packet states it: decimal digits alone, within what a file may hold.
qint64 countOf(const std::string &text)
{
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(text);
}

bool startsWith(const std::string &text, const std::string &start)
{
    return !start.empty() && text.compare(0, start.size(), start) == 0;
}

// The names of a packet's properties, as Exiv2 keys them. The prefixes are the packet's own:
// Exiv2 learns those of the properties at the top as it parses, the item fields' prefix only
// shows in their keys.
struct Names {
    std::string camera; // "Xmp.GCamera."
    std::string gainMap; // "Xmp.hdrgm."
    std::string directory; // "Xmp.Container.Directory"
    std::string item; // "/Container:Item/"

    Names()
    {
        const std::string cameraPrefix = prefixOf(kCameraNamespace);
        const std::string gainMapPrefix = prefixOf(kGainMapNamespace);
        const std::string containerPrefix = prefixOf(kContainerNamespace);
        if (!cameraPrefix.empty())
            camera = "Xmp." + cameraPrefix + ".";
        if (!gainMapPrefix.empty())
            gainMap = "Xmp." + gainMapPrefix + ".";
        if (!containerPrefix.empty()) {
            directory = "Xmp." + containerPrefix + ".Directory";
            item = "/" + containerPrefix + ":Item/";
        }
    }

    // The field of its item a key of the directory names ("Length"), with the path to it after
    // the item's number ("/Container:Item/Item:"); empty for any other key. An item written as
    // a node of the type Container:Item, rather than one holding a Container:Item (its rdf:li
    // without rdf:parseType="Resource"), has its fields right under its number ("/Item:"):
    // readers that read on past the form (exiftool) take them so, and so are they taken here.
    std::pair<std::string, std::string> fieldOf(const std::string &key) const
    {
        if (!startsWith(key, directory + "["))
            return {};
        const size_t close = key.find(']', directory.size());
        if (close == std::string::npos)
            return {};
        size_t from = close + 1;
        if (key.compare(from, item.size(), item) == 0)
            from += item.size();
        else if (key.compare(from, 1, "/") == 0)
            from += 1;
        else
            return {};
        const std::string field = key.substr(from);
        const size_t colon = field.find(':');
        if (colon == std::string::npos || field.find('/') != std::string::npos)
            return {};
        const std::string name = field.substr(colon + 1);
        if (name != "Mime" && name != "Semantic" && name != "Length" && name != "Padding")
            return {};
        return {name, key.substr(close + 1, from - close - 1) + field.substr(0, colon + 1)};
    }

    bool isMotion(const std::string &key) const
    {
        if (!startsWith(key, camera))
            return false;
        const std::string name = key.substr(camera.size());
        for (const char *property : kMotionProperties) {
            if (name == property)
                return true;
        }
        return false;
    }

    // The number of the directory's item a key belongs to (1 for the first), 0 for the
    // directory itself, -1 for a key outside it or a number that does not read.
    long itemOf(const std::string &key) const
    {
        if (!startsWith(key, directory))
            return -1;
        if (key.size() == directory.size())
            return 0;
        if (key[directory.size()] != '[')
            return -1;
        const size_t close = key.find(']', directory.size());
        const std::string number = key.substr(directory.size() + 1, close == std::string::npos ? 0 : close - directory.size() - 1);
        const qint64 value = countOf(number);
        return value > 0 && value <= 0x7fffffff ? long(value) : -1;
    }
};

std::optional<Exiv2::XmpData> parsed(const QByteArray &packet)
{
    Exiv2::XmpData data;
    try {
        if (Exiv2::XmpParser::decode(data, std::string(packet.constData(), size_t(packet.size()))) != 0)
            return std::nullopt;
    } catch (const std::exception &error) {
        qCInfo(lcModel, "The XMP packet does not parse: %s", error.what());
        return std::nullopt;
    }
    return data;
}

// The packet with update made; Exiv2 may throw.
std::optional<QByteArray> restated(const QByteArray &packet, const Pointers &pointers, const Update &update)
{
    std::optional<Exiv2::XmpData> data = parsed(packet);
    if (!data)
        return std::nullopt;
    const Names names;
    std::vector<Exiv2::Xmpdatum> directory;
    std::map<long, std::vector<Exiv2::Xmpdatum>> items;
    for (auto it = data->begin(); it != data->end();) {
        const std::string key = it->key();
        const long number = names.itemOf(key);
        const bool outOfDirectory = number < 0 && startsWith(key, names.directory + "[");
        if (number == 0)
            directory.push_back(*it);
        else if (number > 0)
            items[number].push_back(*it);
        if ((!update.keepMotionPhoto && names.isMotion(key)) || (!update.keepGainMap && startsWith(key, names.gainMap))
            || number >= 0 || outOfDirectory) {
            it = data->erase(it);
        } else {
            ++it;
        }
    }
    if (update.keepMotionPhoto && pointers.microVideoOffset)
        (*data)[names.camera + "MicroVideoOffset"] = std::to_string(update.microVideoOffset);

    // The items kept, numbered anew, each with its length and padding as they are now.
    std::vector<std::vector<Exiv2::Xmpdatum>> kept;
    if (!pointers.directoryBroken) {
        for (size_t i = 0; i < update.items.size(); ++i) {
            const std::optional<Item> &item = update.items[i];
            const auto found = items.find(long(i + 1));
            if (!item || found == items.end())
                continue;
            const std::string from = names.directory + "[" + std::to_string(i + 1) + "]";
            const std::string to = names.directory + "[" + std::to_string(kept.size() + 1) + "]";
            std::vector<Exiv2::Xmpdatum> moved;
            bool paddingStated = false;
            std::string fieldPath;
            for (const Exiv2::Xmpdatum &datum : found->second) {
                const std::string rest = datum.key().substr(from.size());
                const auto [field, path] = names.fieldOf(datum.key());
                Exiv2::Xmpdatum renamed(Exiv2::XmpKey(to + rest), &datum.value());
                if (field == "Length" && item->length >= 0)
                    renamed.setValue(std::to_string(item->length));
                if (field == "Padding") {
                    renamed.setValue(std::to_string(item->padding));
                    paddingStated = true;
                }
                if (!field.empty())
                    fieldPath = path;
                moved.push_back(renamed);
            }
            if (!paddingStated && item->padding != 0 && !fieldPath.empty()) {
                // Stated as text: Exiv2 knows no type for a field of a namespace it was not told of.
                const Exiv2::XmpTextValue padding(std::to_string(item->padding));
                moved.emplace_back(Exiv2::XmpKey(to + fieldPath + "Padding"), &padding);
            }
            kept.push_back(std::move(moved));
        }
    }
    // A directory that names the picture alone points at nothing after it.
    if (kept.size() > 1) {
        for (const Exiv2::Xmpdatum &datum : directory)
            data->add(datum);
        for (const std::vector<Exiv2::Xmpdatum> &item : kept) {
            for (const Exiv2::Xmpdatum &datum : item)
                data->add(datum);
        }
    }
    std::string text;
    if (Exiv2::XmpParser::encode(text, *data, Exiv2::XmpParser::useCompactFormat) != 0)
        return std::nullopt;
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<Pointers> read(const QByteArray &packet)
{
    const std::optional<Exiv2::XmpData> data = parsed(packet);
    if (!data)
        return std::nullopt;
    const Names names;
    Pointers pointers;
    std::map<long, Item> items;
    for (const Exiv2::Xmpdatum &datum : *data) {
        const std::string key = datum.key();
        if (names.isMotion(key)) {
            pointers.motionPhoto = true;
            if (key == names.camera + "MicroVideoOffset")
                pointers.microVideoOffset = countOf(datum.toString());
        } else if (startsWith(key, names.gainMap)) {
            pointers.gainMap = true;
        }
        const long number = names.itemOf(key);
        if (number < 0) {
            if (startsWith(key, names.directory + "["))
                pointers.directoryBroken = true;
            continue;
        }
        if (number == 0)
            continue;
        Item &item = items[number];
        const std::string field = names.fieldOf(key).first;
        if (field == "Mime")
            item.mime = QString::fromStdString(datum.toString());
        else if (field == "Semantic")
            item.semantic = QString::fromStdString(datum.toString());
        else if (field == "Length")
            item.length = countOf(datum.toString());
        else if (field == "Padding")
            item.padding = countOf(datum.toString());
    }
    long expected = 1;
    for (const auto &[number, item] : items) {
        if (number != expected++ || item.padding < 0)
            pointers.directoryBroken = true;
        pointers.items.push_back(item);
    }
    return pointers;
}

std::optional<QByteArray> written(const QByteArray &packet, const Pointers &pointers, const Update &update)
{
    try {
        return restated(packet, pointers, update);
    } catch (const std::exception &error) {
        qCWarning(lcModel, "The XMP packet cannot be written again: %s", error.what());
    }
    return std::nullopt;
}

} // namespace TrailerXmp

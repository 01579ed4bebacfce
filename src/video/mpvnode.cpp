/*
 * Converts between QVariant and mpv_node both ways. The constructor fills a node tree through
 * Storage::fill, which recurses into lists and maps and keeps every string, array and key table
 * the tree points at in Storage's containers. The tree therefore stays valid for the life of the
 * MpvNode. toVariant walks a node that mpv made and copies it into Qt values.
 */
#include "video/mpvnode.h"

#include <deque>
#include <vector>

// Everything the built tree points to. deques keep their elements in place as they grow, so
// the pointers handed to mpv stay valid.
struct MpvNode::Storage {
    std::deque<QByteArray> strings;
    std::deque<std::vector<mpv_node>> nodeLists;
    std::deque<std::vector<char *>> keyLists;
    std::deque<mpv_node_list> lists;

    // Fills one node and, for lists and maps, its children; a list of three strings adds one
    // vector of three nodes, one mpv_node_list and three byte arrays.
    void fill(mpv_node &node, const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            strings.push_back(value.typeId() == QMetaType::QString ? value.toString().toUtf8()
                                                                   : value.toByteArray());
            node.format = MPV_FORMAT_STRING;
            node.u.string = strings.back().data();
            return;
        }
        case QMetaType::Bool:
            node.format = MPV_FORMAT_FLAG;
            node.u.flag = value.toBool() ? 1 : 0;
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            node.format = MPV_FORMAT_INT64;
            node.u.int64 = value.toLongLong();
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            node.format = MPV_FORMAT_DOUBLE;
            node.u.double_ = value.toDouble();
            return;
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            const QVariantList items = value.toList();
            // The vector gets its final size here and never grows, so its data() stays where
            // list.values points.
            nodeLists.emplace_back(items.size());
            lists.push_back({});
            // This reference survives the recursive calls below, since push_back on a deque leaves
            // references to its elements valid.
            mpv_node_list &list = lists.back();
            list.num = int(items.size());
            list.values = nodeLists.back().data();
            list.keys = nullptr;
            for (qsizetype i = 0; i < items.size(); ++i)
                fill(list.values[i], items.at(i));
            node.format = MPV_FORMAT_NODE_ARRAY;
            node.u.list = &list;
            return;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap items = value.toMap();
            // QVariantMap iterates in key order, so keys and values reach mpv sorted by key.
            nodeLists.emplace_back(items.size());
            keyLists.emplace_back(items.size());
            lists.push_back({});
            mpv_node_list &list = lists.back();
            list.num = int(items.size());
            list.values = nodeLists.back().data();
            list.keys = keyLists.back().data();
            int i = 0;
            for (auto it = items.cbegin(); it != items.cend(); ++it, ++i) {
                strings.push_back(it.key().toUtf8());
                list.keys[i] = strings.back().data();
                fill(list.values[i], it.value());
            }
            node.format = MPV_FORMAT_NODE_MAP;
            node.u.list = &list;
            return;
        }
        // Any other type, an invalid QVariant among them, becomes a node with no value.
        default:
            node.format = MPV_FORMAT_NONE;
            return;
        }
    }
};

MpvNode::MpvNode(const QVariant &value)
    : m_storage(std::make_unique<Storage>())
{
    m_storage->fill(m_node, value);
}

MpvNode::~MpvNode() = default;

// The pointer is into this object and is valid only while it lives.
mpv_node *MpvNode::node()
{
    return &m_node;
}

QVariant MpvNode::toVariant(const mpv_node &node)
{
    switch (node.format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        // A null string reads as an empty QString rather than an invalid value.
        return node.u.string ? QString::fromUtf8(node.u.string) : QString();
    case MPV_FORMAT_FLAG:
        // Any non-zero flag reads as true.
        return bool(node.u.flag);
    case MPV_FORMAT_INT64:
        // Every integer comes back as qint64, whichever integer type was sent.
        return qint64(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList items;
        if (node.u.list) {
            for (int i = 0; i < node.u.list->num; ++i)
                items << toVariant(node.u.list->values[i]);
        }
        return items;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap items;
        if (node.u.list) {
            for (int i = 0; i < node.u.list->num; ++i) {
                // Entries without a key table or with a null key are left out of the map.
                const char *key = node.u.list->keys ? node.u.list->keys[i] : nullptr;
                if (key)
                    items.insert(QString::fromUtf8(key), toVariant(node.u.list->values[i]));
            }
        }
        return items;
    }
    default:
        return QVariant();
    }
}

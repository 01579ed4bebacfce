#pragma once

#include <QVariant>

#include <mpv/client.h>

#include <memory>

// Conversions between QVariant and mpv's node values, used for every command and property the
// player sends: QString as UTF-8 string, bool as flag, the integer types as int64, double as
// double, lists as node arrays and maps as node maps.
class MpvNode
{
public:
    // Builds a node tree for the value; the tree and its strings live as long as this object.
    explicit MpvNode(const QVariant &value);
    ~MpvNode();
    MpvNode(const MpvNode &) = delete;
    MpvNode &operator=(const MpvNode &) = delete;

    mpv_node *node();

    // The value of a node that mpv made; an invalid QVariant for MPV_FORMAT_NONE and for kinds
    // it has no counterpart for.
    static QVariant toVariant(const mpv_node &node);

private:
    struct Storage;
    std::unique_ptr<Storage> m_storage;
    mpv_node m_node{};
};

#pragma once

#include <QRectF>
#include <QSizeF>

class FlowLayout;

// Something a FlowLayout places: it tells its preferred size and takes the rectangle the layout
// gives it. Deliberately small: the folder grid has one per file, and a full graphics layout
// item costs several hundred bytes more per cell.
//
// An item knows the layout it is in and leaves it when it is destroyed, so that a layout never
// keeps a pointer to a deleted item; the layout in turn detaches its items when it goes.
class FlowItem
{
public:
    FlowItem() = default;
    FlowItem(const FlowItem &) = delete;
    FlowItem &operator=(const FlowItem &) = delete;
    virtual ~FlowItem();

    virtual QSizeF sizeHint() const = 0;
    virtual QRectF geometry() const = 0;
    virtual void setGeometry(const QRectF &rect) = 0;

    // The layout the item is in, null for none.
    FlowLayout *flowLayout() const { return m_flowLayout; }

private:
    friend class FlowLayout;
    FlowLayout *m_flowLayout = nullptr;
};

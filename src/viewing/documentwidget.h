#pragma once

#include "widgets/floatingwidgetcontainer.h"

#include <memory>

class ViewerWidget;

// The page of the main window's central widget that holds the document view.
//
// The view becomes this page's Qt child. Exactly one owner deletes it: when the pointer given
// does not own the view (parentOwned), the page deletes it as its child; when it does, the page
// lets the view go before it dies and the last share deletes it.
class DocumentWidget : public FloatingWidgetContainer
{
    Q_OBJECT

public:
    DocumentWidget(std::shared_ptr<ViewerWidget> view, QWidget *parent = nullptr);
    ~DocumentWidget() override;

    std::shared_ptr<ViewerWidget> viewWidget() const;

private:
    std::shared_ptr<ViewerWidget> m_view;
};

// A roll-out: a caption button over a content area; a click on the button collapses the content to the
// button alone or expands it again. The content is whatever child widgets (usually under a layout) the
// roll-out holds besides its button. The button's colour can be set, so a collapsed roll-out can still
// signal what it hides.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

#include <QWidget>

class QPushButton;

class TRollOut : public TControlEx<QWidget>
{
public:
    TRollOut(TComponent* AOwner, QWidget* Parent);
    explicit TRollOut(QWidget* Parent = nullptr);
    ~TRollOut() override;

    QString Caption() const;
    void SetCaption(const QString& Value);
    // A change fires OnCollapse or OnExpand.
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value);
    // clBtnFace: the button's normal look.
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor Value);
    QPushButton* Button() const { return FButton; }

    TNotifyEvent OnCollapse;
    TNotifyEvent OnExpand;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void childEvent(QChildEvent* Event) override;

private:
    void Init();
    void ApplyCollapsed();

    QPushButton* FButton = nullptr;
    bool FCollapsed = false;
    TColor FButtonColor = clBtnFace;
};

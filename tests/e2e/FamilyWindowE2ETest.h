// A maker family's device on the simulated line and its programming window, for tests that work in the
// window as a user does: typing into its fields, clicking its buttons, and reading what reached the device.
#pragma once

#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyStateImage.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "sim/SimQelDevice.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace FamilyWindowE2E {

using ::ShowPageOf;

// Types the keys over the field's whole text, as a user who clicked into it and typed.
inline void TypeInto(QWidget* Field, const QString& Keys)
{
    Field->window()->activateWindow();
    Field->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(Field))
        line->selectAll();
    else
        QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Field, Keys);
}

// The boxes a read the device cut short brings, answered as a user who takes no retry and no going on: Cancel,
// else No, else OK.
inline void DeclineTheBoxesOfACutRead(TScriptedDialogs& Dialogs)
{
    Dialogs.AnswerOthersWith({[](const TMessageDlgRequest& Request) {
                                  for (const auto& [button, result] :
                                       {std::pair{mbCancel, mrCancel}, std::pair{mbNo, mrNo}, std::pair{mbOK, mrOk}})
                                      if (Request.Buttons.Contains(button))
                                          return result;
                                  return mrOk;
                              },
                              {},
                              {}});
}

// The state a bound field's picture shows, by the field's own picture list: "valid", "changed", "not valid",
// "insecure", "empty"; "none" for another picture, "?" without a field or list.
inline QString StateMarkOf(const TMyBaseControlWithPHForDTM* Row)
{
    if (!Row || !Row->StateImageList())
        return QStringLiteral("?");
    const QImage shown = Row->StateImage()->Picture().toImage();
    for (const auto& [kind, name] : {std::pair{tmi_Valid, "valid"}, std::pair{tmi_Changed, "changed"},
                                     std::pair{tmi_NotValid, "not valid"}, std::pair{tmi_Insecure, "insecure"},
                                     std::pair{tmi_Empty, "empty"}}) {
        QPixmap picture;
        if (Row->StateImageList()->GetIcon(kind, picture) && picture.toImage() == shown)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("none");
}

} // namespace FamilyWindowE2E

class TFamilyWindowE2ETest : public TFamilyNetworkE2ETest
{
protected:
    // The family's device at address 1, detected; from SetUp.
    void StartFamily(const char* Family, Cardinal DeviceId)
    {
        TFamilyNetworkE2ETest::SetUp();
        Sim = dynamic_cast<TSimQelDevice*>(AddDevice(QString::fromLatin1(Family), 1, DeviceId));
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The device object shows its programming window modally, as the program does; Steps run in it once its read
    // at show is over. The window is closed afterwards unless Steps closed it.
    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            const QPointer<TCustomForm> form(Form);
            Window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            return form && form->isVisible() ? mrOk : mrNone;
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(shown);
        Window = nullptr;
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr);
    }

    // The window opened as the program opens it; Steps run in it, then the user closes it with Esc and answers the
    // question with Answer once the window's loop takes the key.
    void InWindowClosedWith(TModalResult Answer, const std::function<void()>& Steps)
    {
        InWindowClosedBySteps([&] {
            Steps();
            Dialogs.AnswerMessage(Answer);
            QTest::keyClick(Window, Qt::Key_Escape);
        });
    }
    // The window opened as the program opens it; Steps run in it and close it, which its loop then answers.
    void InWindowClosedBySteps(const std::function<void()>& Steps)
    {
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            return mrNone;
        });
        Device()->ShowDevProgWin();
        Window = nullptr;
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr) << "the window stays open";
    }

    // The window's child of that name and class (the window's own controls have no meta-object of their own).
    template <class T>
    T* Child(const char* Name)
    {
        T* child = nullptr;
        for (auto* candidate : Window->findChildren<QWidget*>(QString::fromLatin1(Name)))
            if ((child = dynamic_cast<T*>(candidate)))
                break;
        EXPECT_NE(child, nullptr) << Name;
        return child;
    }
    // The item at Index of the window's list of that name, chosen with the arrow keys as a user does.
    void ChooseByKeys(const char* Name, int Index)
    {
        auto* box = Child<QComboBox>(Name);
        ASSERT_NE(box, nullptr);
        ChooseByKeys(box, Index);
    }
    // The same in a list box found by other means.
    void ChooseByKeys(QComboBox* Box, int Index)
    {
        ShowPageOf(Box);
        Window->activateWindow();
        Box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // A key that moves nothing (the list is shorter, or the item cannot be chosen) ends the walk, and so do
        // more keys than the list has items (a choice the window takes back): the check below then names the
        // item not reached.
        for (int before = -2, keys = 0;
             Box->currentIndex() < Index && Box->currentIndex() != before && keys++ <= Box->count();) {
            before = Box->currentIndex();
            QTest::keyClick(Box, Qt::Key_Down);
        }
        for (int before = -2, keys = 0;
             Box->currentIndex() > Index && Box->currentIndex() != before && keys++ <= Box->count();) {
            before = Box->currentIndex();
            QTest::keyClick(Box, Qt::Key_Up);
        }
        ASSERT_EQ(Box->currentIndex(), Index) << Box->objectName().toStdString() << " has " << Box->count() << " items";
        QApplication::processEvents();
    }
    // A click on a button, then the batch it started (if any) to its end.
    void Click(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        ASSERT_TRUE(Button->isVisible() && Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    double SimValue(Byte Param)
    {
        double value = 0;
        WithSims([&] { value = Sim->ParameterValue(Param); });
        return value;
    }

    TSimQelDevice* Sim = nullptr;
    THARTQelGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

// The parameter list of a device as a checkable report list grouped by parameter class, with a state
// picture, a status text, an access mark and a change mark per parameter. It follows the list live.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TParameterHolder;
class TParameterHolderEventLinks;
class TParameterItem;

namespace Ui {
class TParameterList_Frame;
}

class TParameterList_Frame : public TFrame
{
    Q_OBJECT

public:
    // Row data beyond the three text columns.
    enum TRowRole {
        rrItem = Qt::UserRole + 1, // the TParameterItem*, null once cleared
        rrAccessMark,              // "RDO" or empty
        rrChangeMark,              // "*" or empty
        rrParamNum,                // the parameter number in decimal
        rrGroupID,
        rrImageIndex,
    };
    // Group ids by parameter class.
    enum { grpParameters = 0, grpInfo = 1, grpCalibration = 2, grpService = 3, grpOther = 4, GroupCount = 5 };
    // The ordinary user.
    static constexpr Byte DefaultUserSecurityLevel = 17;

    explicit TParameterList_Frame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TParameterList_Frame() override;

    bool ParametersEditable() const { return FEditableParameters; }
    void SetParametersEditable(bool Value);
    TParameterHolder* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolder* Value);
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    void SetUserSecurityLevel(Byte Value);
    bool GroupViewMode() const { return FGroupViewModeOn; }
    void SetGroupViewMode(bool Value);
    bool ShowStatesImages() const { return FVisibleStatesImages; }
    void SetShowStatesImages(bool Value);
    // The number of rows while a list is bound, 0 otherwise.
    Integer AktParameterNum() const;

    void SetFocusParameterListView();

    // The value dialog of one parameter, shown modally; it writes the value into the parameter itself and
    // answers whether the user gave one (OK rather than Cancel).
    std::function<bool(TParameterItem*)> EditParameterDialog;
    // A parameter the list holds no value of for the user (a parameter file that lacks it): its row shows "-"
    // as its value and no unit. Empty: every parameter shows its value.
    std::function<bool(const TParameterItem*)> ValueAbsent;
    // The user gave the parameter a value through the list: the value dialog, the default or the last value.
    std::function<void(TParameterItem*)> OnValueSetByUser;
    // Every row shows its value again (after what ValueAbsent answers changed).
    void RefreshValues();

    QTreeWidget* ParameterListView() const;
    QMenu* ParameterPopupMenu() const { return FPopupMenu; }
    QAction* Action(const char* Name) const;
    // The rows in list order (also under group headers).
    int RowCount() const { return static_cast<int>(FRows.size()); }
    QTreeWidgetItem* Row(int Index) const { return FRows.at(static_cast<size_t>(Index)); }
    QTreeWidgetItem* SelectedRow() const;
    // The state picture of an index 0..8 (18 by 18 pixels).
    static QIcon StateImage(int Index);

    // Status text and picture index of a status index, given the parameter's own status text.
    static QString StatusText(int StatusIndex, const QString& OwnStatus);
    static int StatusImageIndex(int StatusIndex);
    // Group id of a parameter class.
    static int GroupIDOf(int ParamGroup);

    // The actions' handlers.
    void SelectAll();
    void DeselectAll();
    void SelectInvert();
    void SelectAllParam();
    void SelectAllInfoParam();
    void EditParameters();
    void SetDefaultValue();
    void SetLastValue();

protected:
    virtual void ParametersEditableChanged(bool Value);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Refill();
    void ClearRows();
    void AddRow(TParameterItem* Item);
    void UpdateRow(QTreeWidgetItem* Row, TParameterItem* Item);
    void ShowValue(QTreeWidgetItem* Row, const TParameterItem* Item);
    void ValueSetByUser(TParameterItem* Item);
    void DeleteRow(QTreeWidgetItem* Row);
    void Resynchronise();
    void ItemChanged(TParameterItem* Item);
    void PlaceRow(QTreeWidgetItem* Row);
    void ApplyGroupView();
    void SetSelectMode(bool Value);
    void SetEditMode(bool Value);
    void RowChecked(QTreeWidgetItem* Row);
    void RowSelected();
    void SetRowChecks(const std::function<bool(QTreeWidgetItem*)>& NewState);
    bool CanChangeValue(TParameterItem* Item);
    static TParameterItem* ItemOf(const QTreeWidgetItem* Row);
    static bool Selectable(const QTreeWidgetItem* Row);

    std::unique_ptr<Ui::TParameterList_Frame> ui;
    QMenu* FPopupMenu = nullptr;
    std::vector<QTreeWidgetItem*> FRows;
    QTreeWidgetItem* FGroupHeaders[GroupCount] = {};
    bool FEditableParameters = true;
    bool FGroupViewModeOn = true;
    Byte FUserSecurityLevel = DefaultUserSecurityLevel;
    TParameterHolder* FParameterHolder = nullptr;
    TParameterHolderEventLinks* FParamHolderEventsLink = nullptr;
    bool FSelectPossibleModeOn = false;
    bool FEditPossible = false;
    bool FVisibleStatesImages = false;
    int FFilling = 0;
};

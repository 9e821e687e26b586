#include "service/ui/VMT_frameU.h"

#include "platform/SysUtils.h"
#include "service/VMTContainer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TVMTList_Frame::TVMTList_Frame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTList_Frame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FList = new QTableWidget(0, colCount, this);
    FList->setObjectName(QStringLiteral("VMT_TableListView"));
    FList->verticalHeader()->hide();
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FList, 1);
    UpdateCaptions();
    connect(FList, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Cell) { CellEdited(Cell); });

    FLink = Create<TVMTHolderEventsLink>(nullptr);
    const auto refresh = [this](auto&&...) { RefreshRows(); };
    FLink->OnChanged = [refresh](TObject*) { refresh(); };
    FLink->OnEndUpdate = [refresh](TObject*) { refresh(); };
    FLink->OnItemChanged = [refresh](TObject*, int, TVMTItem*) { refresh(); };
    FLink->OnItemAdd = [refresh](TObject*, int, TVMTItem*) { refresh(); };
    FLink->OnItemInsert = [refresh](TObject*, int, TVMTItem*) { refresh(); };
    FLink->OnItemDel = [refresh](TObject*, int) { refresh(); };
}

TVMTList_Frame::~TVMTList_Frame()
{
    SetVMT_Holders(nullptr);
    Free(FLink);
}

void TVMTList_Frame::BeforeDestruction()
{
    SetVMT_Holders(nullptr);
    TFrame::BeforeDestruction();
}

void TVMTList_Frame::SetVMT_Holders(TVMTHolder* Value)
{
    if (Value == FVMTHolder)
        return;
    if (FVMTHolder)
        FVMTHolder->UnRegisterLink(FLink);
    FVMTHolder = Value;
    if (FVMTHolder)
        FVMTHolder->RegisterLink(FLink);
    RefreshRows();
}

void TVMTList_Frame::SetInputDim(const QString& Text)
{
    FInputDim = Text;
    UpdateCaptions();
}

void TVMTList_Frame::SetOutputDim(const QString& Text)
{
    FOutputDim = Text;
    UpdateCaptions();
}

void TVMTList_Frame::UpdateCaptions()
{
    // Without units of its own the frame names the table's.
    const QString inputDim = FInputDim.isEmpty() && FVMTHolder ? FVMTHolder->InputDimStr() : FInputDim;
    const QString outputDim = FOutputDim.isEmpty() && FVMTHolder ? FVMTHolder->OutputDimStr() : FOutputDim;
    const auto withUnit = [](const QString& Caption, const QString& Unit) {
        return Unit.isEmpty() ? Caption : Caption + QStringLiteral(" [") + Unit + u']';
    };
    FList->setHorizontalHeaderLabels(
        {tr("No."), withUnit(tr("Input"), inputDim), withUnit(tr("Output"), outputDim), tr("Status")});
}

void TVMTList_Frame::RefreshRows()
{
    FFilling = true;
    const int count = FVMTHolder ? FVMTHolder->GetTableSize() : 0;
    FList->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TVMTItem* item = FVMTHolder->GetItem(row);
        const bool valid = item->ValueOkValid();
        const QString texts[colCount] = {
            QString::number(row + 1),
            valid ? FloatToStr(item->InputValue()) : QString(),
            valid ? FloatToStr(item->OutputValue()) : QString(),
            item->Status(),
        };
        for (int column = 0; column < colCount; ++column) {
            QTableWidgetItem* cell = FList->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                FList->setItem(row, column, cell);
            }
            cell->setText(texts[column]);
            // Only the two values are edited in place.
            const bool editable = column == colInput || column == colOutput;
            cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
        }
    }
    FFilling = false;
    UpdateCaptions();
    TableChanged();
}

void TVMTList_Frame::CellEdited(QTableWidgetItem* Cell)
{
    if (FFilling || !FVMTHolder || (Cell->column() != colInput && Cell->column() != colOutput))
        return;
    TVMTItem* item = FVMTHolder->GetItem(Cell->row());
    if (!item)
        return;
    double value = 0;
    // The program's own conversion of typed numbers: its decimal separator or the user's.
    if (!TextValueToFloat(Cell->text().trimmed(), value)) {
        // A text that is no number changes nothing: the cell shows the pair's value again.
        RefreshRows();
        return;
    }
    if (Cell->column() == colInput)
        item->SetInputValue(Single(value));
    else
        item->SetOutputValue(Single(value));
    if (OnVMTItemChange)
        OnVMTItemChange(this);
}

void TVMTList_Frame::ClearAllItemsStatus()
{
    if (!FVMTHolder)
        return;
    FVMTHolder->BeginUpdate();
    for (int i = 0; i < FVMTHolder->GetTableSize(); ++i)
        FVMTHolder->GetItem(i)->SetStatus(QString());
    FVMTHolder->EndUpdate();
}

void TVMTList_Frame::SelectVMTItem(int Row)
{
    if (Row < 1 || Row > FList->rowCount() || !isVisible())
        return;
    FList->setFocus();
    FList->selectRow(Row - 1);
}

bool TVMTList_Frame::CheckVMTTable(int& ErrorCode, int& ErrorRow) const
{
    Integer code = 0;
    Integer row = -1;
    const bool ok = ::CheckVMTTable(FVMTHolder, FLehetNullaKetOutElem, code, row);
    ErrorCode = code;
    ErrorRow = row;
    return ok;
}

// ---------------------------------------------------------------------------------------------------------

TVMT_Frame::TVMT_Frame(TComponent* AOwner, QWidget* Parent) : TVMTList_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMT_Frm"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("VMT_ButtonPanel"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 4, 0, 0);
    const auto make = [panel, buttons](const char* Name, const QString& Text) {
        auto* button = new QPushButton(Text, panel);
        button->setObjectName(QString::fromLatin1(Name));
        buttons->addWidget(button);
        return button;
    };
    FGetGomb = make("VMT_LekerGomb", tr("Get"));
    FSendGomb = make("VMT_ElkuldGomb", tr("Send"));
    FDelAllGomb = make("VMT_DelAllGomb", tr("Del All"));
    buttons->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addWidget(panel);
    connect(FGetGomb, &QPushButton::clicked, this, [this] { VMT_LekerGombClick(); });
    connect(FSendGomb, &QPushButton::clicked, this, [this] { VMT_ElkuldGombClick(); });
    connect(FDelAllGomb, &QPushButton::clicked, this, [this] { VMT_DelAllGombClick(); });
    TableChanged();
}

void TVMT_Frame::VMT_LekerGombClick()
{
    if (TVMTHolder* table = VMT_Holders()) {
        table->BeginUpdate();
        for (int i = 0; i < table->GetTableSize(); ++i)
            table->GetItem(i)->SetValueOkValid(false);
        table->EndUpdate();
    }
    if (OnVMTGetButton)
        OnVMTGetButton(this);
}

void TVMT_Frame::VMT_ElkuldGombClick()
{
    if (TVMTHolder* table = VMT_Holders()) {
        table->DelEmptyItems();
        table->ReNumbering();
    }
    if (OnVMTSendButton)
        OnVMTSendButton(this);
}

void TVMT_Frame::VMT_DelAllGombClick()
{
    TVMTHolder* table = VMT_Holders();
    if (!table || table->GetTableSize() == 0)
        return;
    table->DelAllItems();
    if (OnVMTItemChange)
        OnVMTItemChange(this);
}

void TVMT_Frame::SetDelAllGombEnabled(bool Value)
{
    FDelAllGombEnabled = Value;
    RefreshDelAllGombState();
}

void TVMT_Frame::RefreshSendGombState()
{
    if (FSendGomb)
        FSendGomb->setEnabled(VMT_Holders() != nullptr);
}

void TVMT_Frame::RefreshDelAllGombState()
{
    if (FDelAllGomb)
        FDelAllGomb->setEnabled(FDelAllGombEnabled && VMT_Holders() && VMT_Holders()->GetTableSize() > 0);
}

void TVMT_Frame::TableChanged()
{
    RefreshSendGombState();
    RefreshDelAllGombState();
}

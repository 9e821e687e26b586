// The main window's settings file, its dock panels at start and the command line.
#include "shell/Tarox2MainForms.h"

#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/ListMapViewerForms.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "foundation/FileProblems.h"
#include "foundation/ProgramVersion.h"
#include "foundation/SettingsIniFile.h"
#include "platform/FileUtils.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "shell/ProgramStart.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/OwnerPlacement.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "shell/MainFormDocking.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/TM450RecordingViewerForms.h"

#include <QAction>
#include <QDebug>
#include <QDockWidget>
#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace {
const QString MainFormSection = QStringLiteral("MainForm");
const QString NodeLogFormsSection = QStringLiteral("NodeLogForms");
const QString DefaultNetworkSettingsSection = QStringLiteral("DefaultNetworkSettings");
} // namespace

void TTarox2_MainForm::LoadSettingsFromIni(const QString& FileName)
{
    if (FileName.isEmpty() || !QFileInfo::exists(FileName))
        return;
    TMemIniFile ini(FileName);
    FVisibleOnMainLogForm = ini.ReadBool(MainFormSection, QStringLiteral("Main_Log_Visible"), FVisibleOnMainLogForm);
    FVisibleOnNodeLogForm = ini.ReadBool(MainFormSection, QStringLiteral("Node_Log_Visible"), false);
    FNodeLogFormDefaultDocked =
        ini.ReadInteger(MainFormSection, QStringLiteral("Node_Log_Default_Docked_State_Index"), 3);
    if (ini.ValueExists(MainFormSection, QStringLiteral("Project_Form_Visible")))
        FVisibleOnProjectForm = ini.ReadBool(MainFormSection, QStringLiteral("Project_Form_Visible"), true);
    ReadNetworkSettings(&ini, DefaultNetworkSettingsSection, FDefaultNetworkSettings);
    // What was just read is what the file holds.
    FDefaultNetworkSettings->SetChangedSettings(false);
}

bool TTarox2_MainForm::ReadNetworkSettings(const TCustomIniFile* Ini, const QString& Section,
                                           TNodeNetworkSettingsHolder* Holder)
{
    if (!Ini || !Holder || !Ini->SectionExists(Section))
        return false;
    auto readByte = [&](const char* key, Integer def) {
        return static_cast<Byte>(std::clamp(Ini->ReadInteger(Section, QString::fromLatin1(key), def), 0, 255));
    };
    Holder->BeginUpdate();
    Holder->SetSelectedComPort(Ini->ReadString(Section, QStringLiteral("COM_port"), QString()));
    Holder->SetCycleTime(Ini->ReadInteger(Section, QStringLiteral("CycleTime"), 800));
    Holder->SetGapTime(Ini->ReadInteger(Section, QStringLiteral("TimeOutTime"), 800));
    Holder->SetSpecialDetectOn(Ini->ReadBool(Section, QStringLiteral("SpecialDetectMode"), false));
    Holder->SetSDStartAddress(readByte("SearchStartAddress", 0));
    Holder->SetSDEndAddress(readByte("SearchEndAddress", 15));
    Holder->SetMaxRetryCount(readByte("MaxRetryCount", 1));
    Holder->SetOnlyFirstDetect(Ini->ReadBool(Section, QStringLiteral("OnlyFirstDetectOn"), false));
    Holder->SetFullAddressRangeOn(Ini->ReadBool(Section, QStringLiteral("ScanFullAddressRangeOn"), false));
    Holder->EndUpdate();
    return true;
}

bool TTarox2_MainForm::WriteNetworkSettings(TCustomIniFile* Ini, const QString& Section,
                                            TNodeNetworkSettingsHolder* Holder)
{
    if (!Ini || !Holder || Section.isEmpty())
        return false;
    bool ok = Ini->WriteString(Section, QStringLiteral("COM_port"), Holder->SelectedComPort());
    ok = Ini->WriteInteger(Section, QStringLiteral("CycleTime"), Holder->CycleTime()) && ok;
    ok = Ini->WriteInteger(Section, QStringLiteral("TimeOutTime"), Holder->GapTime()) && ok;
    ok = Ini->WriteBool(Section, QStringLiteral("SpecialDetectMode"), Holder->SpecialDetectOn()) && ok;
    ok = Ini->WriteInteger(Section, QStringLiteral("SearchStartAddress"), Holder->SDStartAddress()) && ok;
    ok = Ini->WriteInteger(Section, QStringLiteral("SearchEndAddress"), Holder->SDEndAddress()) && ok;
    ok = Ini->WriteInteger(Section, QStringLiteral("MaxRetryCount"), Holder->MaxRetryCount()) && ok;
    ok = Ini->WriteBool(Section, QStringLiteral("OnlyFirstDetectOn"), Holder->OnlyFirstDetect()) && ok;
    ok = Ini->WriteBool(Section, QStringLiteral("ScanFullAddressRangeOn"), Holder->FullAddressRangeOn()) && ok;
    // The flag stays set when the file could not take the values, so the next close tries again.
    if (ok)
        Holder->SetChangedSettings(false);
    return ok;
}

bool TTarox2_MainForm::SaveSettingsToIni(const QString& FileName)
{
    if (FileName.isEmpty() || !PrepareSettingsIniFileForSave(FileName))
        return false;
    TMemIniFile ini(FileName);
    ini.WriteString(MainFormSection, QStringLiteral("Program_Version"), GetProgramFileVersion());
    ini.WriteBool(MainFormSection, QStringLiteral("Node_Log_Visible"), FVisibleOnNodeLogForm);
    ini.WriteInteger(MainFormSection, QStringLiteral("Node_Log_Default_Docked_State_Index"), FNodeLogFormDefaultDocked);
    if (FProjectDockPanel)
        ini.WriteBool(MainFormSection, QStringLiteral("Project_Form_Visible"), !FProjectDockPanel->isHidden());
    else
        ini.DeleteKey(MainFormSection, QStringLiteral("Project_Form_Visible"));
    WriteDockPanelSettings(&ini, QStringLiteral("ProjectForm"), this, FProjectDockPanel);
    // The system log's panel comes back where the user left it, floating or docked, as the others do; whether
    // it shows at start stays with "Main_Log_Visible" and the command line. A panel not shown has no place of
    // its own to keep.
    if (FMainLogFormDockPanel && !FMainLogFormDockPanel->isHidden()
        && WriteDockPanelSettings(&ini, QStringLiteral("MainLogForm"), this, FMainLogFormDockPanel))
        ini.DeleteKey(QStringLiteral("MainLogForm"), QStringLiteral("Visible"));
    WriteNodeLogPanels(&ini);
    const bool defaultsChanged = FDefaultNetworkSettings->ChangedSettings();
    if (defaultsChanged)
        WriteNetworkSettings(&ini, DefaultNetworkSettingsSection, FDefaultNetworkSettings);
    const bool saved = ini.UpdateFile();
    // What did not reach the file is still to be written.
    if (!saved && defaultsChanged)
        FDefaultNetworkSettings->SetChangedSettings(true);
    return SettingsIniFileSaveResult(saved, ini);
}

void TTarox2_MainForm::SaveDefaultNetworkSettings()
{
    const QString& fileName = FSaveLoadSettingsFileNameWithPath;
    if (fileName.isEmpty() || !FDefaultNetworkSettings->ChangedSettings() || !PrepareSettingsIniFileForSave(fileName))
        return;
    // Only this section changes: the rest of the file stays as the other writers left it.
    TMemIniFile ini(fileName);
    const bool written = WriteNetworkSettings(&ini, DefaultNetworkSettingsSection, FDefaultNetworkSettings);
    const bool saved = ini.UpdateFile();
    // Not saved: the close tries again.
    FDefaultNetworkSettings->SetChangedSettings(!(written && saved));
    SettingsIniFileSaveResult(saved, ini);
}

void TTarox2_MainForm::CheckSettingsFileAtStart()
{
    const QString& fileName = FSaveLoadSettingsFileNameWithPath;
    if (fileName.isEmpty())
        return;
    const bool existed = QFileInfo::exists(fileName);
    if (!PrepareSettingsIniFileForSave(fileName))
        return;
    if (existed && !QFileInfo::exists(fileName)) {
        // The damaged file went aside: a fresh one takes its place at once.
        TMemIniFile ini(fileName);
        ini.WriteString(MainFormSection, QStringLiteral("Program_Version"), GetProgramFileVersion());
        SettingsIniFileSaveResult(ini.UpdateFile(), ini);
        return;
    }
    // The save replaces the file a link leads to, in that file's folder: a link into a folder that cannot be
    // written is told now, before the window's place and the settings of the session are lost at the close.
    const QString folder = QFileInfo(AtomicSaveTarget(fileName)).absolutePath();
    if (const QString refusal = FolderWriteRefusal(folder); !refusal.isEmpty())
        SettingsIniFileSaveResult(false, SettingsIniFileNotWrittenClause(fileName, refusal));
}

void TTarox2_MainForm::SettingsFileTrouble(const QString& Msg)
{
    qWarning().noquote() << Msg;
    if (FFirstShown)
        SysLog(Msg);
    else
        FSettingsFileLogRows << Msg;
    if (FDeferredStartRun)
        MessageDlg(Msg, mtWarning, {mbOK});
    else
        FSettingsFileNotices << Msg;
}

void TTarox2_MainForm::WriteNodeLogPanels(TCustomIniFile* Ini)
{
    Ini->EraseSection(NodeLogFormsSection);
    for (const auto& item : FNodeLists) {
        TNodeListForm* form = item->FNodeForm;
        if (!form || !form->MyNodeNetworkSettings() || !form->LogForm() || !item->FNodeEnabled
            || !item->NodeLogFormVisible())
            continue;
        Ini->WriteBool(NodeLogFormsSection, item->FCaptionStr, true);
        WriteDockPanelSettings(Ini, NodeLogFormsSection + QLatin1Char('.') + item->FCaptionStr, this,
                               item->FNodeLogFormDockPanel);
    }
}

void TTarox2_MainForm::CreateDocking()
{
    const bool exists = QFileInfo::exists(FSaveLoadSettingsFileNameWithPath);
    std::unique_ptr<TMemIniFile> ini;
    if (exists)
        ini = std::make_unique<TMemIniFile>(FSaveLoadSettingsFileNameWithPath);

    TOneDockedSettingsPersistent logRecord;
    logRecord.SetBoundsFromForm(FSystemLogForm);
    logRecord.FVisible = FVisibleOnMainLogForm;
    const bool logStored = ini && ReadDockPanelSettings(ini.get(), QStringLiteral("MainLogForm"), &logRecord);
    FMainLogFormDockPanel = CreateDockPanel(this, FSystemLogForm, dsBottom, &logRecord, !logStored,
                                            logStored ? logRecord.FVisible : FVisibleOnMainLogForm);
    FMainLogFormDockPanel->setObjectName(QStringLiteral("MainLogFormDockPanel"));
    QAction* systemLog = FActions.SystemLog;
    systemLog->setChecked(!FMainLogFormDockPanel->isHidden());
    // The window is the context: its destructor cuts these before the panels go, as hiding them then would
    // call in here on a window no longer whole.
    connect(FMainLogFormDockPanel, &QDockWidget::visibilityChanged, this,
            [this, systemLog] { systemLog->setChecked(!FMainLogFormDockPanel->isHidden()); });

    TOneDockedSettingsPersistent projectRecord;
    projectRecord.SetBoundsFromForm(FNodeokListForm);
    projectRecord.FVisible = FVisibleOnProjectForm;
    const bool projectStored = ini && ReadDockPanelSettings(ini.get(), QStringLiteral("ProjectForm"), &projectRecord);
    FProjectDockPanel = CreateDockPanel(this, FNodeokListForm, dsLeft, &projectRecord, !projectStored,
                                        projectStored ? projectRecord.FVisible : FVisibleOnProjectForm);
    FProjectDockPanel->setObjectName(QStringLiteral("ProjectDockPanel"));
    QAction* project = FActions.Project;
    project->setChecked(!FProjectDockPanel->isHidden());
    connect(FProjectDockPanel, &QDockWidget::visibilityChanged, this,
            [this, project] { project->setChecked(!FProjectDockPanel->isHidden()); });
}

void TTarox2_MainForm::ProcessCommandLine(const QStringList& Arguments)
{
    if (Arguments.isEmpty())
        return;
    if (Arguments.size() == 1 && NamesAFile(Arguments.front())) {
        OpenCommandLineFile(Arguments.front());
        return;
    }
    for (const QString& argument : Arguments) {
        if (argument == QStringLiteral("DEVID=0")) {
            FDevIDPossibleZeroModeOn = true;
        } else if (argument == QStringLiteral("LOG_FORM_ON")) {
            FVisibleOnMainLogForm = true;
        } else if (NamesAFile(argument)) {
            // A file among other words is not opened; without a word the user would wait for it.
            FUnopenedFiles << argument;
            FUnopenedFilesToTell << argument;
            FUnopenedFileLines << Format(tr("The file \"%s\" is not opened: a file is opened only when it is named "
                                            "alone on the command line."),
                                         {argument});
        }
    }
}

bool TTarox2_MainForm::NamesAFile(const QString& Argument)
{
    if (Argument == QStringLiteral("DEVID=0") || Argument == QStringLiteral("LOG_FORM_ON") || IsOptionWord(Argument))
        return false;
    // A word with an extension, or a file that is there: a misspelt switch is no file.
    const QFileInfo info(Argument);
    return !info.suffix().isEmpty() || info.exists();
}

QString TTarox2_MainForm::UnopenedFileLine(const QString& File)
{
    const QFileInfo info(File);
    const QString suffix = info.suffix().toLower();
    if (!info.isFile() || info.size() == 0 || suffix == QStringLiteral("dat")) {
        const TFileProblem problem = !info.isFile()     ? TFileProblem::Missing
                                     : info.size() == 0 ? TFileProblem::Empty
                                                        : TFileProblem::NotThisKind;
        return FileProblemLine(File, problem,
                               suffix == QStringLiteral("dat") ? tr("an echo data, recording or markers file")
                                                               : tr("a file the program opens"));
    }
    // The kinds the program writes and reads only where they belong, or writes only.
    if (suffix == QStringLiteral("map"))
        return Format(tr("The file \"%s\" is a single-pair echo map: the program writes such files but does not "
                         "read them."),
                      {File});
    if (suffix == QStringLiteral("lin"))
        return Format(tr("The file \"%s\" is a linearisation table: it is loaded into a device's table in the "
                         "device's programming window (\"Load VMT list items from file...\")."),
                      {File});
    if (suffix == QStringLiteral("ths"))
        return Format(tr("The file \"%s\" holds threshold settings: they are loaded in a Y320's echo window "
                         "(\"Load threshold settings from file\")."),
                      {File});
    return Format(tr("The file \"%s\" is of no kind the program opens from the command line: it opens echo data, "
                     "recording and markers files (\".dat\") and parameter files (\".par\")."),
                  {File});
}

void TTarox2_MainForm::OpenCommandLineFile(const QString& File)
{
    // A ".dat" opens the viewer of its kind, told by the file's content: an echo data file is loaded into the
    // echo data viewer without messages, and the viewer shows, with the error when the file did not load (as
    // for a file chosen in it); a recording or a markers file opens in the record file viewer; any other
    // ".dat" is named in a message.
    if (File.contains(QStringLiteral(".dat"))) {
        if (IsEchoDataFile(File)) {
            if (!FEchoMapViewerForm)
                FEchoMapViewerForm = CreateEchoMapFileViewer();
            FEchoMapLoadResult = FEchoMapViewerForm->LoadDataFromFile(File, false);
            FEchoMapLoadFile = File;
            FShowEchomapListFormOn = true;
            return;
        }
        TOwnedPtr<TRecordingFileReader> probe = CreateOwned<TRecordingFileReader>(nullptr);
        const TFileTypes type = probe->CheckFileType(File, false);
        if (type == ft_RecordFile || type == ft_MarkersFile) {
            FRecordFileToOpen = File;
        } else {
            FUnopenedFiles << File;
            FUnopenedFilesToTell << File;
            FUnopenedFileLines << UnopenedFileLine(File);
        }
        return;
    }
    if (!File.contains(QStringLiteral(".par"))) {
        FUnopenedFiles << File;
        FUnopenedFilesToTell << File;
        FUnopenedFileLines << UnopenedFileLine(File);
        return;
    }
    {
        if (!FDeviceParamViewAndEditForm)
            FDeviceParamViewAndEditForm = Create<TDeviceParameterEditorViewerForm>(this);
        // What the load has to say waits for ShowCommandLineFiles: at the start no window of the program
        // stands yet.
        const QPointer<TDeviceParameterEditorViewerForm> viewer(FDeviceParamViewAndEditForm);
        viewer->SetHoldLoadMessages(true);
        FShowParamEditViewFormOn = viewer->LoadFromFile(false, File) == 1;
        if (viewer)
            viewer->SetHoldLoadMessages(false);
    }
}

void TTarox2_MainForm::ShowCommandLineFiles()
{
    if (std::exchange(FShowParamEditViewFormOn, false) && FDeviceParamViewAndEditForm)
        ShowInFront(FDeviceParamViewAndEditForm);
    // Over the viewer when it shows, else over this window.
    if (FDeviceParamViewAndEditForm && FDeviceParamViewAndEditForm->HasHeldLoadMessages())
        FDeviceParamViewAndEditForm->ShowHeldLoadMessages();
    if (std::exchange(FShowEchomapListFormOn, false) && FEchoMapViewerForm) {
        ShowInFront(FEchoMapViewerForm);
        if (FEchoMapLoadResult != 1)
            ShowEchoDataFileLoadMessage(FEchoMapLoadResult, FEchoMapLoadFile,
                                        FEchoMapViewerForm->OwnStore()->LastLoadProblem());
    }
    if (!FUnopenedFilesToTell.isEmpty()) {
        // Each file with what it is not (or why nothing of it could be looked at).
        const QStringList files = std::exchange(FUnopenedFilesToTell, {});
        const QStringList lines = std::exchange(FUnopenedFileLines, {});
        MessageDlg(Format(tr("The file can not be opened: %s"), {files.join(QStringLiteral(", "))})
                       + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")),
                   mtWarning, {mbOK});
    }
    if (!FRecordFileToOpen.isEmpty()) {
        ShowRecordFileViewer();
        FRecordFileViewer->OpenFile(std::exchange(FRecordFileToOpen, QString()));
    }
}

void TTarox2_MainForm::OpenArgumentsOfAnotherStart(const QStringList& Arguments)
{
    // To the front first, so that the viewer opened next is not left behind the window last worked in.
    RestoreRequest();
    if (Arguments.size() != 1 || !NamesAFile(Arguments.front()))
        return;
    const QString file = Arguments.front();
    const QString row = Format(tr("Another start of the program named the file \"%s\": it is opened here."), {file});
    SysLog(row);
    qInfo().noquote() << row;
    OpenCommandLineFile(file);
    // Before the deferred start, that start shows the file with those of the own command line.
    if (FDeferredStartRun)
        ShowCommandLineFiles();
}

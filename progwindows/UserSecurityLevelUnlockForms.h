// The dialog that raises the program's own user level in a programming window from the normal user to the
// super, calibration or service user when the typed password matches that level's stored digests. It only
// checks; the caller applies UserSecurityLevel.
#pragma once

#include "progwindows/PasswordEntryForms.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TUserSecurityLevelUnlockForm;
}

inline constexpr quint8 UserLevelNormal = 17;
inline constexpr quint8 UserLevelSuper = 51;
inline constexpr quint8 UserLevelCalibration = 119;
inline constexpr quint8 UserLevelService = 127;

// Two digests per level (32 upper-case hexadecimal digits each): of the whole entry, and of the decimal text
// of the number that follows the level's prefix in the entry.
struct TUserLevelDigests
{
    QString SuperEntry, SuperNumber;
    QString CalEntry, CalNumber;
    QString ServiceEntry, ServiceNumber;

    // The program's own digests.
    static TUserLevelDigests Defaults();
};

// MD5 of the text's characters taken as single bytes (Latin-1; other characters become '?'), as 32
// upper-case hexadecimal digits.
QString UserLevelDigest(const QString& Text);
// The entry from its Position-th character (counting from 1) to its end read as a whole number; -1 when the
// entry is shorter or that part is not a whole number.
qint64 UserLevelNumberPart(const QString& Entry, int Position);

class TUserSecurityLevelUnlockForm : public TPasswordEntryForm
{
    Q_OBJECT

public:
    explicit TUserSecurityLevelUnlockForm(TComponent* AOwner);
    ~TUserSecurityLevelUnlockForm() override;

    // The last entry tested.
    QString Password() const { return FPassword; }
    quint8 UserSecurityLevel() const { return FUserSecurityLevel; }
    int WrongEntryCount() const { return FWrongEntries; }

    bool SuperUserEnabled = true;
    bool CalUserEnabled = false;
    bool ServiceUserEnabled = false;

    const TUserLevelDigests& Digests() const { return FDigests; }
    void SetDigests(const TUserLevelDigests& Value) { FDigests = Value; }

    // Tests an entry against the enabled levels; sets UserSecurityLevel (17 on refusal).
    bool CheckPassword(const QString& Entry);

private:
    void OkGombClick() override;

    std::unique_ptr<Ui::TUserSecurityLevelUnlockForm> ui;
    QString FPassword;
    quint8 FUserSecurityLevel = UserLevelNormal;
    // Wrong entries for the life of the dialog; showing it again keeps the count.
    int FWrongEntries = 0;
    TUserLevelDigests FDigests = TUserLevelDigests::Defaults();
};

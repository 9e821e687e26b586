/*
 * Turns a typed password into a user level by comparing MD5 digests, so the passwords themselves
 * do not appear here. An entry has to pass twice: its whole text must match an enabled level's
 * digest, and so must the number behind its prefix. OkGombClick feeds the typed text to
 * CheckPassword, closes with mrOk on success and counts the failures otherwise.
 */
#include "progwindows/UserSecurityLevelUnlockForms.h"

#include "progwindows/PasswordEntry.h"

#include "ui_UserSecurityLevelUnlockForms.h"

#include <QCryptographicHash>

#include <limits>

TUserLevelDigests TUserLevelDigests::Defaults()
{
    // The order follows the struct's fields: entry digest, then number digest, for super,
    // calibration and service.
    return {QStringLiteral("7C0D93A5E1F24B68A09D3E5C71B2F846"), QStringLiteral("E4A91F07B3C85D2610FA6E48C9D73B05"),
            QStringLiteral("5B2E8C14F9A07D63E1C04B97A25F8D3E"), QStringLiteral("A07F3D96C1E54B28F36A0D1E9B47C582"),
            QStringLiteral("3D8B61F0A9E27C45D0B3F18E6A92C74D"), QStringLiteral("F19C4E72B06D3A8EC4E1A29F07B6D93A")};
}

QString UserLevelDigest(const QString& Text)
{
    const QByteArray hash = QCryptographicHash::hash(Text.toLatin1(), QCryptographicHash::Md5);
    // The stored digests are compared case-sensitively, so the upper case matters.
    return QString::fromLatin1(hash.toHex()).toUpper();
}

// Position 4 of "abc0123" gives 123: leading zeros vanish, and the digest is later taken of "123".
qint64 UserLevelNumberPart(const QString& Entry, int Position)
{
    if (Entry.size() < Position)
        return -1;
    const QString part = Entry.mid(Position - 1);
    // A 32-bit whole number with an optional sign, nothing around it.
    int i = 0;
    bool negative = false;
    if (i < part.size() && (part[i] == QLatin1Char('-') || part[i] == QLatin1Char('+')))
        negative = part[i++] == QLatin1Char('-');
    if (i == part.size())
        return -1;
    qint64 value = 0;
    for (; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
        // Checked at each digit, so a long run of digits cannot overflow. One above the maximum
        // passes here because -2147483648 is valid; the check after the sign is applied refuses
        // +2147483648.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return -1;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<qint32>::max())
        return -1;
    return value;
}

TUserSecurityLevelUnlockForm::TUserSecurityLevelUnlockForm(TComponent* AOwner)
    : TPasswordEntryForm(AOwner), ui(std::make_unique<Ui::TUserSecurityLevelUnlockForm>())
{
    ui->setupUi(this);
    SetupPasswordEntry(ui->PasswordEdit, ui->HidePass, ui->OkGomb, ui->CancelGomb);
}

// Defined here because the Ui class is only declared in the header, and unique_ptr needs the full
// type to delete it.
TUserSecurityLevelUnlockForm::~TUserSecurityLevelUnlockForm() = default;

bool TUserSecurityLevelUnlockForm::CheckPassword(const QString& Entry)
{
    // Reset first, so a refused entry never leaves an earlier level standing.
    FUserSecurityLevel = UserLevelNormal;
    if (Entry.isEmpty())
        return false;
    FPassword = Entry;
    const QString digest = UserLevelDigest(Entry);
    const auto numberDigest = [&Entry](int Position) {
        return UserLevelDigest(QString::number(UserLevelNumberPart(Entry, Position)));
    };
    // The first level whose entry digest matches decides; its number part must match too.
    quint8 level = UserLevelNormal;
    bool accepted = false;
    if (SuperUserEnabled && digest == FDigests.SuperEntry) {
        // The number starts after three characters for the super level, after four for the other
        // two.
        accepted = numberDigest(4) == FDigests.SuperNumber;
        level = UserLevelSuper;
    } else if (CalUserEnabled && digest == FDigests.CalEntry) {
        accepted = numberDigest(5) == FDigests.CalNumber;
        level = UserLevelCalibration;
    } else if (ServiceUserEnabled && digest == FDigests.ServiceEntry) {
        accepted = numberDigest(5) == FDigests.ServiceNumber;
        level = UserLevelService;
    }
    if (accepted)
        FUserSecurityLevel = level;
    return accepted;
}

void TUserSecurityLevelUnlockForm::OkGombClick()
{
    if (CheckPassword(ui->PasswordEdit->text())) {
        SetModalResult(mrOk);
        return;
    }
    MessageDlg(tr("Wrong password input!"), mtWarning, {mbOK});
    ui->PasswordEdit->setFocus();
    // The first three wrong entries raise the count to 3 and leave the dialog open; the fourth
    // closes it. An empty entry counts too.
    if (FWrongEntries >= 3)
        SetModalResult(mrCancel);
    else
        ++FWrongEntries;
}

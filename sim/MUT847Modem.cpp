/*
 * Simulates a modem behind a byte stream: received bytes gather in one buffer and are cut into
 * HART frames, "AT" text commands and two-byte binary commands, whose answers go into a reply
 * list. Receive parses as long as something complete is in the buffer, and LineQuiet ends what
 * only silence can end. The current channel and the configuration byte are shared by the parsers:
 * they decide whether binary commands are heard and whether HART frames reach the attached models.
 * The second half wraps one modem in two sides under a common lock, where only the side matching
 * the current channel gets through.
 */
#include "sim/MUT847Modem.h"

#include "sim/PtyHost.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {

constexpr Byte Preamble = 0xFF;

// Text commands of a fixed length; they may be followed by a sum byte, which is dropped.
constexpr std::array<const char*, 11> FixedTextCommands = {"AT+N?", "AT+P?", "AT+T?", "AT+FB", "AT+MO", "AT+S?",
                                                           "AT+V?", "AT+RS", "AT+OF", "AT+LP", "AT+SU"};
constexpr int FixedTextLength = 5;

// Adds the bytes modulo 256. For "AT+RS" that is 65 + 84 + 43 + 82 + 83 = 357, so the sum byte is
// 101. ParseOne keeps it to recognise the optional byte after a fixed command.
Byte Sum(const QByteArray& Bytes)
{
    Byte sum = 0;
    for (char c : Bytes)
        sum = static_cast<Byte>(sum + static_cast<Byte>(c));
    return sum;
}

bool IsFixedTextCommand(const QByteArray& Head)
{
    return std::any_of(FixedTextCommands.begin(), FixedTextCommands.end(),
                       [&](const char* c) { return Head == QByteArray(c); });
}

// Bytes a HART frame takes from its first preamble to its check byte, or 0 while its header is incomplete:
// preambles, delimiter, address (5 bytes for the long form, bit 7 of the delimiter, else 1), expansion bytes
// (bits 5-6), command, byte count, data and check byte.
int HartFrameLength(const QByteArray& Bytes)
{
    int i = 0;
    while (i < Bytes.size() && static_cast<Byte>(Bytes[i]) == Preamble)
        ++i;
    // Nothing but preambles so far: the delimiter that gives the header's size has yet to arrive.
    if (i >= Bytes.size())
        return 0;
    const Byte delimiter = static_cast<Byte>(Bytes[i]);
    // Delimiter 0x82 gives 1 + 5 + 0 + 2 = 8 header bytes; after five preambles and with a byte
    // count of 0 the whole frame is 5 + 8 + 0 + 1 = 14 bytes.
    const int header = 1 + ((delimiter & 0x80) ? 5 : 1) + ((delimiter >> 5) & 0x03) + 2;
    if (Bytes.size() < i + header)
        return 0;
    const int count = static_cast<Byte>(Bytes[i + header - 1]);
    return i + header + count + 1;
}

} // namespace

TSimMUT847Modem::TSimMUT847Modem() = default;
TSimMUT847Modem::~TSimMUT847Modem() = default;

bool TSimMUT847Modem::NewModuleCommands() const
{
    // At firmware 72 exactly, status bit 0 decides; it must be clear for the newer command set.
    return FFirmware > 72 || (FFirmware == 72 && (FStatusBits & 0x01) == 0);
}

void TSimMUT847Modem::SetPoweredOn(bool Value)
{
    // Only a real off-to-on change restores the reset configuration and the USB channel. Repeating
    // the current state leaves both alone, but the half-parsed input below is dropped on every
    // call.
    if (Value && !FPoweredOn) {
        FConfig = FResetConfig;
        FChannel = chUsbSerial;
    }
    FPoweredOn = Value;
    FPending.clear();
    FDiscarding = false;
    FTrailingSum = -1;
}

void TSimMUT847Modem::AttachHartModel(TSimModel* Model)
{
    // Null and already attached models are ignored, so no model answers a frame twice. Only the
    // pointer is kept: the model must be detached before it is destroyed.
    if (Model && std::find(FHart.begin(), FHart.end(), Model) == FHart.end())
        FHart.push_back(Model);
}

void TSimMUT847Modem::DetachHartModel(TSimModel* Model)
{
    FHart.erase(std::remove(FHart.begin(), FHart.end(), Model), FHart.end());
}

TSimReplies TSimMUT847Modem::Receive(const QByteArray& Bytes)
{
    TSimReplies out;
    if (!FPoweredOn)
        return out;
    FPending += Bytes;
    // Each psDone has consumed at least one byte, so the loop ends; one burst may hold several
    // commands and yield several replies.
    while (ParseOne(out) == psDone) {}
    return out;
}

int TSimMUT847Modem::QuietTimeMs() const
{
    // Nonzero only while silence would change something: unfinished input, a burst being
    // discarded, or a sum byte still expected.
    return (!FPending.isEmpty() || FDiscarding || FTrailingSum >= 0) ? FTextEndGapMs : 0;
}

TSimReplies TSimMUT847Modem::LineQuiet()
{
    TSimReplies out;
    // Only a text command may end by silence; a fragment of anything else is lost.
    if (FPoweredOn && !FDiscarding && FPending.startsWith("AT"))
        Text(FPending, out);
    FPending.clear();
    FDiscarding = false;
    FTrailingSum = -1;
    return out;
}

TSimMUT847Modem::TParse TSimMUT847Modem::ParseOne(TSimReplies& Out)
{
    // After a bad sum everything is swallowed here until LineQuiet or SetPoweredOn clears
    // FDiscarding.
    if (!FPoweredOn || FDiscarding)
        FPending.clear();
    if (FPending.isEmpty())
        return psNeedMore;

    const Byte first = static_cast<Byte>(FPending[0]);
    // The sum byte is optional, so it is looked for once. A different byte is not an error: it
    // falls through and starts the next command.
    if (FTrailingSum >= 0) {
        const int sum = FTrailingSum;
        FTrailingSum = -1;
        if (first == sum) {
            FPending.remove(0, 1);
            return psDone;
        }
    }

    // Must come before the pair test below, which would take two preambles for the binary command
    // 0xFF.
    if (first == Preamble) {
        const int length = HartFrameLength(FPending);
        if (length == 0 || FPending.size() < length)
            return psNeedMore;
        const QByteArray frame = FPending.left(length);
        FPending.remove(0, length);
        Hart(frame, Out);
        return psDone;
    }

    if (FPending.size() < 2)
        return psNeedMore;
    const Byte second = static_cast<Byte>(FPending[1]);

    if (first == 'A' && second == 'T') {
        // A copy, because the buffer is cut and Text may clear it altogether when the command
        // switches the power off.
        const QByteArray head = FPending.left(FixedTextLength);
        if (IsFixedTextCommand(head)) {
            int length = FixedTextLength;
            while (length < FPending.size() && (FPending[length] == '\r' || FPending[length] == '\n'))
                ++length;
            FPending.remove(0, length);
            // Set before Text runs, so that AT+MO, which powers off, also clears the expected sum.
            FTrailingSum = Sum(head);
            Text(head, Out);
            return psDone;
        }
        // Commands with a value, such as "AT+N=ABC", have no fixed length and so need an end mark.
        const int lineFeed = FPending.indexOf('\n');
        if (lineFeed < 0)
            return psNeedMore; // the line feed or the quiet line ends it
        const QByteArray frame = FPending.left(lineFeed + 1);
        FPending.remove(0, lineFeed + 1);
        Text(frame, Out);
        return psDone;
    }

    // A binary command is one byte followed by its sum, which for a single byte is the byte
    // itself: 0x04 0x04 asks for the status.
    if (first == second) {
        FPending.remove(0, 2);
        Binary(first, Out);
        return psDone;
    }

    // A sum byte that does not match: answered once, and the rest of the burst is not trusted.
    if (FChannel == chUsbSerial)
        AnswerBinary(FConfig, StatusByte(ErrChecksum), Out);
    FDiscarding = true;
    FPending.clear();
    return psNeedMore;
}

Byte TSimMUT847Modem::StatusByte(Byte Errors) const
{
    // Status bit 0 tells that the Bluetooth module is missing.
    const Byte status = FHasModule ? FStatusBits : static_cast<Byte>(FStatusBits | 0x01);
    // The status takes the top three bits and the errors the low five. Without a module, with no
    // status bits and no errors, the result is 1 << 5 = 0x20.
    return static_cast<Byte>((status << 5) | ((Errors | FForcedErrors) & 0x1F));
}

void TSimMUT847Modem::AnswerBinary(Byte Data, Byte Status, TSimReplies& Out)
{
    // Silence suppresses only the answer; the command's effect on the configuration or channel
    // still takes place.
    if (FSilent)
        return;
    Byte sum = static_cast<Byte>(Data + Status);
    if (FCorruptChecksum)
        sum = static_cast<Byte>(sum + 1);
    QByteArray answer;
    answer.append(static_cast<char>(Data));
    answer.append(static_cast<char>(Status));
    answer.append(static_cast<char>(sum));
    Out.push_back({answer, 0});
}

void TSimMUT847Modem::AnswerText(const QByteArray& Text, TSimReplies& Out)
{
    if (!FSilent)
        Out.push_back({Text, 0});
}

void TSimMUT847Modem::Binary(Byte Command, TSimReplies& Out)
{
    if (FChannel != chUsbSerial)
        return;

    // Low bits 00 and 11 mark the special commands; with 01 or 10 the byte is itself a new
    // configuration.
    const Byte mode = Command & 0x03;
    if (mode == 0x00 || mode == 0x03) {
        switch (Command) {
        case 0x00:
            FConfig = FResetConfig;
            AnswerBinary(FConfig, StatusByte(0) | (StatusResetDone << 5), Out);
            break;
        case 0x04: AnswerBinary(FConfig, StatusByte(0), Out); break;
        case 0x07: AnswerBinary(static_cast<Byte>(FFirmware), StatusByte(0) | (StatusFirmwareData << 5), Out); break;
        case 0x03:
            if (!FHasModule) {
                AnswerBinary(FConfig, StatusByte(ErrNotPossible), Out);
                break;
            }
            // The modem turns its module on and from now on listens on its Bluetooth side.
            FConfig |= 0x04;
            AnswerBinary(FConfig, StatusByte(0), Out);
            // From here Binary ignores its input until AT+SU or a power-up brings the USB channel
            // back.
            FChannel = chBluetoothSerial;
            break;
        default: AnswerBinary(FConfig, StatusByte(ErrUnknownCommand), Out); break;
        }
        return;
    }

    Byte errors = 0;
    // The top three bits may be 0 to 5: 0xC1 gives 6 and is refused.
    if ((Command >> 5) > 5)
        errors |= ErrIllegalBaud;
    if (((Command >> 3) & 0x03) == 0x03)
        errors |= ErrNotPossible;
    if ((Command & 0x04) && !FHasModule)
        errors |= ErrNotPossible;
    // The configuration is taken whole or not at all. 0x09 passes the checks and is stored; 0x19
    // has bits 3 and 4 both set, so the answer carries the old configuration with the error.
    if (errors == 0)
        FConfig = Command;
    AnswerBinary(FConfig, StatusByte(errors), Out);
}

void TSimMUT847Modem::Text(QByteArray Frame, TSimReplies& Out)
{
    while (Frame.endsWith('\n') || Frame.endsWith('\r'))
        Frame.chop(1);
    static const QByteArray ok("OK");
    static const QByteArray refused("ER");
    if (!Frame.startsWith("AT+")) {
        AnswerText(refused, Out);
        return;
    }
    const QByteArray command = Frame.mid(3);
    const QByteArray verb = command.left(2);
    const bool newModule = NewModuleCommands();
    const QByteArray valueEnd = newModule ? QByteArray("\n") : QByteArray();

    // Commands to the Bluetooth module: nobody answers on a modem without one.
    const bool forModule =
        verb == "N?" || verb == "N=" || verb == "P?" || verb == "P=" || verb == "T?" || command == "FB";
    if (forModule && !FHasModule)
        return;

    if (command == "N?") {
        AnswerText(FModuleName.toLatin1() + valueEnd, Out);
    } else if (verb == "N=") {
        // A name that is too long is cut, not refused, and the answer is still OK.
        FModuleName = QString::fromLatin1(command.mid(2).left(newModule ? 26 : 10));
        AnswerText(ok, Out);
    } else if (command == "P?") {
        AnswerText(FPin.toLatin1() + valueEnd, Out);
    } else if (verb == "P=") {
        const QByteArray pin = command.mid(2);
        const bool digits = std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The empty check is needed because all_of is true for no digits. "12345" is accepted with
        // the newer command set and refused with the older one.
        if (digits && !pin.isEmpty() && pin.size() <= (newModule ? 6 : 4)) {
            FPin = QString::fromLatin1(pin);
            AnswerText(ok, Out);
        } else {
            AnswerText(refused, Out);
        }
    } else if (command == "T?") {
        AnswerText(FModuleType.toLatin1() + valueEnd, Out);
    } else if (command == "FB") {
        if (!(FConfig & 0x04)) {
            AnswerText(refused, Out);
            return;
        }
        AnswerText(ok, Out);
        // The greeting goes through the callback instead of the reply list, so the receiver can
        // send it later and on another host.
        if (!FSilent && OnFindGreeting)
            OnFindGreeting(QByteArray("HI"));
    } else if (command == "MO") {
        AnswerText(ok, Out);
        // The OK is already in the reply list, so it still goes out although the modem is now off.
        SetPoweredOn(false);
    } else if (command == "S?") {
        switch ((FConfig >> 3) & 0x03) {
        case 0x01: AnswerText("RS", Out); break;
        case 0x02: AnswerText("LP", Out); break;
        default: AnswerText("OF", Out); break;
        }
    } else if (command == "V?") {
        // Gives exactly two digits: 72 becomes "72", 105 would become "05".
        AnswerText(QByteArray::number(FFirmware / 10 % 10) + QByteArray::number(FFirmware % 10), Out);
    } else if (command == "RS" || command == "OF" || command == "LP") {
        const Byte bits = command == "RS" ? 0x08 : command == "LP" ? 0x10 : 0x00;
        // Both switch bits are cleared first, so the two are never on together: 0x11 with RS
        // becomes 0x09, and the other bits stay.
        FConfig = static_cast<Byte>((FConfig & ~0x18) | bits);
        AnswerText(ok, Out);
    } else if (command == "SU") {
        FChannel = chUsbSerial;
        AnswerText(ok, Out);
    } else {
        AnswerText(refused, Out);
    }
}

void TSimMUT847Modem::Hart(const QByteArray& Frame, TSimReplies& Out)
{
    // Frames pass only while the low two configuration bits are 01; otherwise they vanish without
    // an answer.
    if ((FConfig & 0x03) != 0x01)
        return;
    for (TSimModel* model : FHart) {
        TSimReplies replies = model->Receive(Frame);
        Out.insert(Out.end(), replies.begin(), replies.end());
    }
}

// ---------------------------------------------------------------------------------------------------------

struct TSimMUT847ModemSides::TImpl
{
    // One end of the modem as a model of its own. It holds no state beyond its channel; while the
    // modem listens on the other one, bytes are lost and the quiet time is 0.
    class TSide : public TSimModel
    {
    public:
        TSide(TImpl& Owner, TSimMUT847Modem::TChannel Channel) : FOwner(Owner), FChannel(Channel) {}

        TSimReplies Receive(const QByteArray& Bytes) override
        {
            return FOwner.Call(FChannel, [&] { return FOwner.Modem.Receive(Bytes); });
        }
        int QuietTimeMs() const override
        {
            std::lock_guard guard(FOwner.Lock);
            return FOwner.Modem.Channel() == FChannel ? FOwner.Modem.QuietTimeMs() : 0;
        }
        TSimReplies LineQuiet() override
        {
            return FOwner.Call(FChannel, [&] { return FOwner.Modem.LineQuiet(); });
        }

    private:
        TImpl& FOwner;
        TSimMUT847Modem::TChannel FChannel;
    };

    explicit TImpl(TSimMUT847Modem& AModem)
        : Modem(AModem), Usb(*this, TSimMUT847Modem::chUsbSerial), Bluetooth(*this, TSimMUT847Modem::chBluetoothSerial)
    {
    }

    // Runs a call of the modem for one side, then sends a greeting it produced, with the modem's lock no
    // longer held. The call may come from the Bluetooth host's own thread (the modem listens on that side),
    // which holds that host's lock; injecting takes a lock of its own there.
    template <class F>
    TSimReplies Call(TSimMUT847Modem::TChannel Channel, F&& Action)
    {
        TSimReplies replies;
        QByteArray greeting;
        TPtyHost* host = nullptr;
        int delay = 0;
        {
            std::lock_guard guard(Lock);
            // Checked before the action, which may itself switch the channel: the answer to such a
            // command still returns on the side it came from.
            if (Modem.Channel() == Channel)
                replies = Action();
            // Taken out under the lock, so each greeting is sent once; with no Bluetooth host set
            // it is dropped.
            greeting.swap(Greeting);
            host = BluetoothHost;
            delay = GreetingDelayMs;
        }
        if (!greeting.isEmpty() && host)
            host->Inject(greeting, delay);
        return replies;
    }

    // Not owned: the modem must outlive the sides, whose destructor still writes to it.
    TSimMUT847Modem& Modem;
    mutable std::mutex Lock;
    QByteArray Greeting;
    TPtyHost* BluetoothHost = nullptr;
    int GreetingDelayMs = 20;
    TSide Usb;
    TSide Bluetooth;
};

TSimMUT847ModemSides::TSimMUT847ModemSides(TSimMUT847Modem& Modem) : F(std::make_unique<TImpl>(Modem))
{
    // Called inside the modem's Receive, with the lock held.
    Modem.OnFindGreeting = [impl = F.get()](const QByteArray& Greeting) { impl->Greeting += Greeting; };
}

TSimMUT847ModemSides::~TSimMUT847ModemSides()
{
    std::lock_guard guard(F->Lock);
    // The callback holds a bare pointer to F and must be gone before F is. The guard is released
    // at the end of this body, before F and its mutex are destroyed.
    F->Modem.OnFindGreeting = nullptr;
}

TSimModel* TSimMUT847ModemSides::UsbSide()
{
    // Lives inside F, so the pointer is valid only as long as this object; the caller must not
    // delete it.
    return &F->Usb;
}

TSimModel* TSimMUT847ModemSides::BluetoothSide()
{
    return &F->Bluetooth;
}

void TSimMUT847ModemSides::SetBluetoothHost(TPtyHost* Host)
{
    std::lock_guard guard(F->Lock);
    F->BluetoothHost = Host;
}

void TSimMUT847ModemSides::SetGreetingDelayMs(int Ms)
{
    std::lock_guard guard(F->Lock);
    // Negative delays count as 0.
    F->GreetingDelayMs = Ms > 0 ? Ms : 0;
}

void TSimMUT847ModemSides::WithModemLocked(const std::function<void()>& Action)
{
    std::lock_guard guard(F->Lock);
    // The lock is not recursive: the action may use the modem directly but must not call the sides
    // or this object's locking methods.
    Action();
}

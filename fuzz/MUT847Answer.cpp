// The modem's command answers: after any of its binary or text commands, any bytes are checked without
// harm, the part a log masks lies within them, and an answer the engine refuses leaves the modem's
// configuration, firmware version and Bluetooth module settings as they were.
//
// Input: byte 0 picks the command, byte 1 bit 0 puts the engine in the Bluetooth (text) channel, bit 1 asks
// for the rest to be framed as a correct binary answer (data, status, sum) from its first two bytes; else
// the rest is the answer as received.
#include "FuzzSupport.h"
#include "transport/MUT847CommandEngine.h"

#include <array>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

struct TModemState
{
    TMUT847ModemMode Mode;
    TMUT847SerIntfBaud Baud;
    TMUT847LPRSMode LPRS;
    TMUT847BluetoothModulMode BT;
    Word Version;
    QString Name, PIN, Type;
    TMUT847CommunicationMode Channel;

    bool operator==(const TModemState&) const = default;
};

TModemState StateOf(const TMUT847CommandEngine& aEngine)
{
    const TMUT847CmdEConfigSettings* c = aEngine.ConfigSettings();
    const TMUT847BTModulAdditionalSettings* bt = aEngine.BTModulAdditionalSettings();
    return {c->OperatingMode(),
            c->ServiceInterfaceBaudSettings(),
            c->LPRSSettings(),
            c->BluetoothModuleMode(),
            aEngine.FWVersion().VersionW(),
            bt->BTModulAdditionalName(),
            bt->PINCode(),
            bt->BluetoothModulType(),
            aEngine.CommunicationMode()};
}

// Every command number the engine knows, the text forms included.
constexpr std::array<Byte, 26> Commands = {0,  1,  2,  3,   4,   5,   6,   7,   8,   9,   10,  11,  12,
                                           13, 14, 15, 101, 102, 105, 106, 108, 112, 205, 206, 255, 11};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    TOwnedPtr<TMUT847CommandEngine> engine(Create<TMUT847CommandEngine>(nullptr));
    // Known content: a firmware version, a module name and PIN read before.
    engine->SendCMDReadFWVersion();
    const TBytes version = {72, 0x80, Byte(72 + 0x80)};
    engine->ProcessReceivedData(version.data(), int(version.size()));
    engine->BTModulAdditionalSettings()->SetBTModulAdditionalName(QStringLiteral("PN*SN*BLE"));
    engine->BTModulAdditionalSettings()->SetPINCode(QStringLiteral("1234"));
    if (data[0] & 0x80) {
        // The greeting after a find: the answer to the find, then the one under test.
        engine->SendCMDFindBTModem();
        const TBytes ok = {'O', 'K'};
        engine->ProcessReceivedData(ok.data(), int(ok.size()));
    }
    if (data[1] & 1)
        engine->SetCommunicationModeState(muqCommMode_BTSerialPort);

    if (!(data[0] & 0x80) && !engine->SendCmd(Commands[data[0] % Commands.size()], data[0] & 0x40 ? 1 : -1))
        return 0;
    TBytes answer(data + 2, data + size);
    if ((data[1] & 2) && answer.size() >= 2)
        answer = {answer[0], answer[1], Byte(answer[0] + answer[1])};

    // What a log masks of the answer lies within it.
    const TCommandEngineFrameSecret secret = engine->FrameSecret(answer.data(), int(answer.size()), false);
    fuzz::Check(secret.First >= 0 && secret.Count >= 0 && secret.First + secret.Count <= int(answer.size()),
                "the secret lies within the answer");
    const TModemState before = StateOf(*engine);
    int changes = 0;
    engine->OnChanged = [&](TObject*) { ++changes; };
    const TCommandEngineCommError result = engine->ProcessReceivedData(answer.data(), int(answer.size()));
    if (result != SCmErr_OK) {
        fuzz::Check(changes == 0, "a refused answer reports no change");
        fuzz::Check(StateOf(*engine) == before, "a refused answer changes nothing");
    }
    return 0;
}

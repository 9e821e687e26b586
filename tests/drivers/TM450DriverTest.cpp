// The TM450 driver's command set: unit maps, the requests it builds, the answers it decodes into the
// parameter list, the volume table, the oscilloscope windows and the status histories, and the refusals.
#include "TM450TestSupport.h"

#include "drivers/OscDataHolder.h"
#include "drivers/QelMakerCodes.h"
#include "drivers/TM450_AStatusErrors.h"
#include "service/VMTContainer.h"

namespace {

using TCmds = std::vector<int>;

// Drives the TM450 driver through one exchange at a time, with no device: a build method makes a
// request, TakeRequest or TakeFrame takes it, and FeedAnswer hands the driver the command's data.
// What the driver decoded is then read from the parameter list or from its own getters. The
// request must be built before its answer is fed, because the driver compares numbers in the
// answer with those it asked for. Device, driver and parameter list are fresh for every test, but
// the rows of a case table share them, so a row can see what an earlier one left.
class TM450DriverTest : public TM450Fixture
{};

} // namespace

// The maps are static functions, so this test needs neither the fixture nor a parameter list.
TEST(TM450Units, SystemAndDigitMapToUnitCodesAndBack)
{
    struct TCase
    {
        // A digit that has no length unit comes back as the digit itself: 0/3 gives 3 and 1/2
        // gives 2. System 2 gives length 240 whatever the digit, while its volumes join the other
        // systems' lists: 2/0 is 43 like 0/0, and 2/5 is 112 like 1/0.
        int System, Digit, Length, Volume;
    };
    // Volume -1: the combination is outside the table and keeps the current code (here 99).
    const TCase cases[] = {
        {0, 0, 45, 43},  {0, 1, 48, 41},   {0, 2, 49, 19},  {0, 3, 3, 61},  {0, 4, 4, 62}, {0, 5, 5, -1},
        {1, 0, 47, 112}, {1, 1, 44, 40},   {1, 2, 2, 46},   {1, 3, 3, 130}, {1, 5, 5, 41}, {1, 6, 6, -1},
        {2, 0, 240, 43}, {2, 5, 240, 112}, {2, 9, 240, 65}, {3, 1, 1, -1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(THART_QelTM450::LengthUnitCodeOf(c.System, c.Digit), c.Length) << c.System << "/" << c.Digit;
        // 99 is none of the volume codes in the table, so a kept code cannot be mistaken for one
        // that was looked up.
        EXPECT_EQ(THART_QelTM450::VolumeUnitCodeOf(c.System, c.Digit, 99), c.Volume < 0 ? 99 : c.Volume)
            << c.System << "/" << c.Digit;
    }
    // Back: every length code the table gives returns to its system and digit.
    for (const auto& [code, system, digit] : std::vector<std::tuple<Byte, int, int>>{
             {44, 1, 1}, {45, 0, 0}, {47, 1, 0}, {48, 0, 1}, {49, 0, 2}, {240, 2, 0}}) {
        // No expected pair contains -1, so an output the function left unwritten fails the
        // comparison.
        Integer s = -1, d = -1;
        ASSERT_TRUE(THART_QelTM450::LengthUnitReverse(code, s, d)) << int(code);
        EXPECT_EQ(std::pair(s, d), std::pair(system, digit)) << int(code);
    }
    Integer s = -1, d = -1;
    // 43 is a volume code (0/0 above), which the length map must not accept.
    EXPECT_FALSE(THART_QelTM450::LengthUnitReverse(43, s, d));
    EXPECT_FALSE(THART_QelTM450::VolumeUnitReverse(77, 0, s, d));
    // Gallons belong to both systems: the current one decides.
    ASSERT_TRUE(THART_QelTM450::VolumeUnitReverse(41, 1, s, d));
    EXPECT_EQ(std::pair(s, d), std::pair(1, 5));
    // 41 stands in the table twice, at 0/1 and at 1/5, so the code alone cannot name its system.
    ASSERT_TRUE(THART_QelTM450::VolumeUnitReverse(41, 0, s, d));
    EXPECT_EQ(std::pair(s, d), std::pair(0, 1));
}

// The answer's unit code is turned back into parameters: a length unit (variables 1 and 2) sets
// the system P0 and the digit P1, a volume unit (3 and 4) sets the digit P2. With P0 at 2, code
// 112 is 1/0 and becomes P2 = 0 + 5 = 5; with P0 at 1, code 130 is 1/3 and P2 is plainly 3.
TEST_F(TM450DriverTest, VariableInformationSetsTheUnitsAndTheSystemDigits)
{
    struct TCase
    {
        Byte Var, Unit;
        float SystemBefore;
        float P0, P1, P2;
    };
    // A volume answer never changes P0; under system 2 an imperial volume unit counts five digits on.
    const TCase cases[] = {
        {1, 45, 0, 0, 0, 0},  {2, 44, 0, 1, 1, 0},  {3, 43, 2, 2, 0, 0},
        {3, 112, 2, 2, 0, 5}, {4, 112, 0, 0, 0, 0}, {3, 130, 1, 1, 0, 3},
    };
    for (const TCase& c : cases) {
        // Set fails with a fatal assertion, which leaves only Set itself; the wrapper carries the
        // stop over to this test. P1 and P2 go back to 0 so that a digit left by the previous row
        // cannot pass for this one's.
        ASSERT_NO_FATAL_FAILURE(Set(0, c.SystemBefore));
        ASSERT_NO_FATAL_FAILURE(Set(1, 0));
        ASSERT_NO_FATAL_FAILURE(Set(2, 0));
        ASSERT_TRUE(Dev->RdTransmitterVarInfo(c.Var));
        TakeFrame(Dev);
        // The layout is the variable's number, a three-byte serial number with the high byte first
        // (0, 0, 7 reads as 7), the unit code and four floats.
        const TBytes answer =
            TBytes{c.Var, 0, 0, 7, c.Unit} + FloatBytes(10) + FloatBytes(0) + FloatBytes(1) + FloatBytes(0.5f);
        ASSERT_EQ(FeedAnswer(Dev, 54, answer), cerr_OK);
        EXPECT_EQ(P(0), c.P0) << int(c.Var) << "/" << int(c.Unit);
        EXPECT_EQ(P(1), c.P1) << int(c.Var) << "/" << int(c.Unit);
        EXPECT_EQ(P(2), c.P2) << int(c.Var) << "/" << int(c.Unit);
        // The raw unit code is kept as well as the digits, once in the driver and once in P80 for
        // lengths or P81 for volumes.
        EXPECT_EQ(c.Var <= 2 ? Dev->UnitsCode_Hossz() : Dev->UnitsCode_Terfogat(), c.Unit);
        EXPECT_EQ(P(c.Var <= 2 ? 80 : 81), c.Unit);
        // Variables count from 1 and the stored records from 0.
        EXPECT_EQ(Dev->TransmitterVariableInfo(c.Var - 1).SensorSerial, 7u);
    }
}

// Each row builds a read, answers it and compares the parameters it names; a parameter that a row
// leaves out is not checked.
TEST_F(TM450DriverTest, AnswersFillTheParameterList)
{
    // The lambdas capture this local copy, as a fixture member cannot be captured by name.
    THART_QelTM450* d = Dev;
    struct TCase
    {
        std::function<bool()> Build;
        TBytes Answer;
        std::vector<std::pair<int, float>> Expected;
    };
    // P15 and P40 are filled together: the last byte of RdParam's answer (2) and the first of
    // RdNonFloatServiceItems' (3) both reach the two. The order of the data is not always that of
    // the numbers, as the gains bring P23 before P22. In the pulse answer byte n goes to P60 + n,
    // and P62 and P70 are scaled: 102 * 0.009765625 = 0.99609375.
    const TCase cases[] = {
        {[d] { return d->RdParam(); }, {1, 1, 3, 9, 2}, {{11, 1}, {12, 1}, {13, 3}, {14, 9}, {15, 2}, {40, 2}}},
        {[d] { return d->RdParamPairs(0); }, TBytes{0} + FloatBytes(5000) + FloatBytes(4500), {{5, 5000}, {7, 4500}}},
        {[d] { return d->RdParamPairs(2); }, TBytes{2} + FloatBytes(300) + FloatBytes(200), {{6, 300}, {8, 200}}},
        {[d] { return d->GetDynamicMagGains(); }, FloatBytes(2.5f) + TBytes{7}, {{23, 2.5f}, {22, 7}}},
        {[d] { return d->RdInfoOnPulses(); },
         {1, 2, 102, 4, 5, 6, 0, 8, 9, 10, 255, 12},
         {{60, 1}, {61, 2}, {62, 102 * 0.009765625f}, {63, 4}, {64, 5}, {68, 9}, {70, 255 * 0.009765625f}, {71, 12}}},
        {[d] { return d->RdIdentificationNumbers(3); }, {3, 0x01, 0x02, 0x03}, {{72, 0x010203}}},
        {[d] { return d->RdNonFloatServiceItems(); },
         {3, 1, 2, 1, 9},
         {{40, 3}, {15, 3}, {41, 1}, {42, 2}, {43, 1}, {44, 9}}},
        {[d] { return d->RdFactoryParamPairs(2); },
         TBytes{2} + FloatBytes(263) + FloatBytes(150),
         {{45, 263}, {46, 150}}},
        {[d] { return d->ReadVCOANDCNAResults(); },
         TBytes{1} + FloatBytes(8.5f) + TBytes{200},
         {{51, 8.5f}, {52, 200}}},
        {[d] { return d->ReadOffsetValueResults(); }, TBytes{1} + FloatBytes(270), {{45, 270}}},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(c.Build());
        // The command number is taken from the request itself, so the table need not repeat it.
        const TQelRequest request = TakeRequest(Dev);
        ASSERT_EQ(FeedAnswer(Dev, request.Cmd, c.Answer), cerr_OK) << int(request.Cmd);
        for (const auto& [num, value] : c.Expected)
            EXPECT_FLOAT_EQ(P(num), value) << "command " << int(request.Cmd) << " P" << num;
    }
}

// Text fields have a fixed width for their transaction and are padded with zeros, which must not
// end up in the parameter's text.
TEST_F(TM450DriverTest, TextsTravelAsBytesWithoutTrailingZeros)
{
    struct TCase
    {
        Byte Tx;
        TBytes Answer;
        int Param;
        QString Text;
    };
    // The second row fills all eleven characters and so has no zero to end it; the first has three
    // characters and eight zeros. Transactions 4 and 5 carry shorter fields, of two and four
    // characters.
    const TCase cases[] = {
        {0, {0, 'F', 'R', '1', 0, 0, 0, 0, 0, 0, 0, 0}, 75, QStringLiteral("FR1")},
        {1, {1, 'D', 'E', '3', '4', '5', '6', '7', '8', '9', '0', '1'}, 76, QStringLiteral("DE345678901")},
        {4, {4, 'N', 'X'}, 73, QStringLiteral("NX")},
        {5, {5, 'C', 'A', 'F', 'E'}, 74, QStringLiteral("CAFE")},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(Dev->RdIdentificationNumbers(c.Tx));
        TakeFrame(Dev);
        ASSERT_EQ(FeedAnswer(Dev, 160, c.Answer), cerr_OK);
        EXPECT_EQ(Params()->GetPValueATString(Word(c.Param)), c.Text);
    }
    // Pair 1 carries the optional unit's name: four characters out, zero bytes for the missing ones.
    Params()->SetPStrValue(3, QStringLiteral("ab"));
    // P4 travels in the same pair as the name, as the float behind its four characters.
    ASSERT_NO_FATAL_FAILURE(Set(4, 2.0f));
    ASSERT_TRUE(Dev->WrParamPairs(1));
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{1, 'a', 'b', 0, 0} + FloatBytes(2.0f)));
    // The answer to a write is decoded like that of a read: the device's "gal" replaces the "ab"
    // that was sent.
    ASSERT_EQ(FeedAnswer(Dev, 135, TBytes{1, 'g', 'a', 'l', 0} + FloatBytes(3.0f)), cerr_OK);
    EXPECT_EQ(Params()->GetPValueATString(3), QStringLiteral("gal"));
    // Code 240 has no fixed text; its name is the one P3 holds.
    EXPECT_EQ(Dev->GetDim(240), QStringLiteral("gal"));
}

// P10 is held in the length unit the device reports, while commands 134 and 135 carry it in
// millimetres, so both directions convert.
TEST_F(TM450DriverTest, ThresholdDistanceTravelsInMillimetres)
{
    // The device's lengths are metres: 1000 mm arrive as 1.0 with the unit code of metres.
    ASSERT_TRUE(Dev->RdTransmitterVarInfo(1));
    TakeFrame(Dev);
    // The unit must be known before the pair arrives, as the conversion to P10 depends on it.
    ASSERT_EQ(FeedAnswer(Dev, 54, TBytes{1, 0, 0, 0, 45} + TBytes(16, 0)), cerr_OK);
    ASSERT_TRUE(Dev->RdParamPairs(3));
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 134, TBytes{3} + FloatBytes(900) + FloatBytes(1000)), cerr_OK);
    EXPECT_FLOAT_EQ(P(10), 1.0f);
    // The parameter takes the unit code along with the number, so that 1.0 is shown as metres.
    EXPECT_EQ(Params()->GetItemByPID(10)->ValueUnitDimCode(), 45);
    // And back in millimetres.
    ASSERT_NO_FATAL_FAILURE(Set(10, 2.5f));
    ASSERT_TRUE(Dev->WrParamPairs(3));
    // 2.5 m * 1000 = 2500 mm. The pair's first value is not a length in this sense and goes back
    // as the 900 that came.
    EXPECT_EQ(TakeRequest(Dev).Data, TBytes{3} + FloatBytes(900) + FloatBytes(2500));
}

// An answer's length is checked before anything of it is stored, so a truncated one cannot leave
// half of its values in the list.
TEST_F(TM450DriverTest, ShortOrUnknownAnswersAreSlaveErrorsAndChangeNothing)
{
    // The start values differ from what the short answers carry (1 for P11, 5000 for P5), so a
    // partial store would show.
    ASSERT_NO_FATAL_FAILURE(Set(11, 2));
    ASSERT_NO_FATAL_FAILURE(Set(5, 100));
    struct TCase
    {
        std::function<bool()> Build;
        TBytes Answer;
    };
    THART_QelTM450* d = Dev;
    // Each answer lacks data its command needs: four of RdParam's five bytes, one float of two,
    // two characters of eleven, 23 history bytes of 24, two bytes of a four-byte float.
    const TCase cases[] = {
        {[d] { return d->RdParam(); }, {1, 1, 3, 9}},
        {[d] { return d->RdParamPairs(0); }, TBytes{0} + FloatBytes(5000)},
        {[d] { return d->RdIdentificationNumbers(0); }, {0, 'A', 'B'}},
        {[d] { return d->RdVTPointNumber(); }, {}},
        {[d] { return d->OscilloscopeFNC_FORORVIX(0, 1); }, {0, 1, 2}},
        {[d] { return d->RdStatusHistory(); }, TBytes(23, 0x85)},
        {[d] { return d->ReadProbeLengthResults(); }, {1, 0, 0}},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(c.Build());
        const TQelRequest request = TakeRequest(Dev);
        EXPECT_EQ(FeedAnswer(Dev, request.Cmd, c.Answer), cerr_SLAVEERROR) << int(request.Cmd);
    }
    // The short RdParam answer did contain a byte for P11, yet the 2 stays.
    EXPECT_EQ(P(11), 2);
    EXPECT_EQ(P(5), 100);
    // The first byte, 0x85, would have given status 5.
    EXPECT_EQ(Dev->GetStatusHistoryField()[0].ErStatus, 0);
    EXPECT_FALSE(Dev->GetNewProbeLength().has_value());
    // A maker command the TM450 does not have.
    Dev->SetReceivedTransmittedCmdNum(0, 200);
    // Ten bytes of data come with it, so the refusal is not that of an empty answer.
    EXPECT_EQ(FeedAnswer(Dev, 200, TBytes(10, 0)), cerr_SLAVEERROR);
}

// These answers have the right command and full length but echo another number than the request
// did. They are reported as cerr_FRAMEERROR, apart from the cerr_SLAVEERROR of short answers, and
// AnswerNotForRequest tells the caller why.
TEST_F(TM450DriverTest, AnAnswerForAnotherPairTransactionFrameOrBlockIsNotTheRequests)
{
    // Late answers to earlier requests of the same commands: the number they echo is the other request's.
    ASSERT_NO_FATAL_FAILURE(Set(5, 100));
    ASSERT_NO_FATAL_FAILURE(Set(7, 200));
    // The text is noted rather than set, since the test only needs it to stay the same.
    const QString identification = Params()->GetPValueATString(75);
    THART_QelTM450* d = Dev;
    struct TCase
    {
        const char* What;
        std::function<bool()> Build;
        TBytes Answer;
    };
    TBytes frame3 = {0, 3, 7};
    // Three leading bytes and twenty samples make a complete frame, so the wrong frame number is
    // the one thing to refuse.
    frame3.resize(23, 0x55);
    const TCase cases[] = {
        {"pair 0 for pair 2", [d] { return d->RdParamPairs(2); }, TBytes{0} + FloatBytes(5000) + FloatBytes(4500)},
        {"transaction 0 for 3",
         [d] { return d->RdIdentificationNumbers(3); },
         {0, 'F', 'R', '1', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"frame 3 for frame 4", [d] { return d->OscilloscopeFNC(0, 4, 2); }, frame3},
        {"block 1 for block 2", [d] { return d->OscilloscopeFNC_FORORVIX(1, 2); }, TBytes{1, 1} + TBytes(20, 9)},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(c.Build()) << c.What;
        const TQelRequest request = TakeRequest(Dev);
        EXPECT_EQ(FeedAnswer(Dev, request.Cmd, c.Answer), cerr_FRAMEERROR) << c.What;
        EXPECT_TRUE(Dev->AnswerNotForRequest()) << c.What;
    }
    // P5 and P7 belong to pair 0, the pair the late answer was for; its 5000 and 4500 must not be
    // stored either.
    EXPECT_FLOAT_EQ(P(5), 100);
    EXPECT_FLOAT_EQ(P(7), 200);
    EXPECT_EQ(Params()->GetPValueATString(75), identification);
    std::array<Byte, TM450OscFrameSize> frame{};
    Byte last = 0;
    ASSERT_TRUE(Dev->GetOscWindow(0, 4, frame, last));
    // A 0x55 here would mean that the samples of frame 3 had been stored as frame 4.
    EXPECT_EQ(frame[0], 0);
    EXPECT_EQ(Dev->OscilloscopeORVIX()->BlocksNumber(), 0);
}

TEST_F(TM450DriverTest, NothingIsBuiltWithoutAUsableAddress)
{
    // A default TDevice replaces the address the fixture gave the driver.
    TDevice none;
    Dev->SetDeviceIDData(none);
    EXPECT_FALSE(Dev->RdParam());
    EXPECT_FALSE(Dev->WrParamPairs(0));
    EXPECT_FALSE(Dev->OscilloscopeFNC_FORORVIX_Trans0());
    // A refused build must also leave no frame behind, or a caller that only looks for a ready
    // frame would send it.
    EXPECT_FALSE(Dev->OutgoingFrameReady());
}

// The user password is nine bytes of text, the service password a two-byte number; the driver
// keeps both and adds them to the commands that need them.
TEST_F(TM450DriverTest, PasswordsAndServiceCommands)
{
    Dev->SetPassword(QStringLiteral("0123456789"));
    // The tenth character is dropped when the password is set, so the getter shows what will
    // really be sent.
    EXPECT_EQ(Dev->GetPassword(), QStringLiteral("012345678"));
    ASSERT_TRUE(Dev->SetResetPassword_TransN1());
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{1, '0', '1', '2', '3', '4', '5', '6', '7', '8'}));
    Dev->SetPassword(QString());
    ASSERT_TRUE(Dev->SetResetPassword_TransN1());
    // An empty password still fills its nine bytes, with zeros.
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(Dev->SetResetPassword_TransN0());
    EXPECT_EQ(TakeRequest(Dev).Data, TBytes{0});
    // The text ends at the first zero: the "x" behind it is not part of the password.
    ASSERT_EQ(FeedAnswer(Dev, 137, TBytes{'a', 'b', 'c', 0, 'x', 0, 0, 0, 0}), cerr_OK);
    EXPECT_EQ(Dev->GetPassword(), QStringLiteral("abc"));

    // The default service password goes with the service commands and counts as accepted.
    EXPECT_TRUE(Dev->ServicePasswordIsCorrect());
    ASSERT_TRUE(Dev->RdStatusHistory());
    EXPECT_EQ(TakeRequest(Dev).Data, U16(QelMakerCodes::TM450ServicePassword));
    ASSERT_TRUE(Dev->GetAuthorisationSpec(0x1234));
    // Building the request already makes the new number current and withdraws the acceptance; it
    // returns with the device's answer below.
    EXPECT_FALSE(Dev->ServicePasswordIsCorrect());
    EXPECT_EQ(TakeRequest(Dev).Data, U16(0x1234));
    ASSERT_EQ(FeedAnswer(Dev, 159, {0x12, 0x34, 1}), cerr_OK);
    EXPECT_TRUE(Dev->ServicePasswordIsCorrect());
    ASSERT_TRUE(Dev->StartOffsetAutoCalc());
    // The password's place depends on the command: behind the transaction number here, in front of
    // the pair number in the factory pairs below.
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{0, 0x12, 0x34}));
    ASSERT_TRUE(Dev->WrFactoryParamPairs(2));
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{0x12, 0x34, 2} + FloatBytes(P(45)) + FloatBytes(P(46))));
    Dev->SetServicePasswordToDefault();
    EXPECT_EQ(Dev->GetServicePassword(), QelMakerCodes::TM450ServicePassword);
}

// The calculated length lives in an optional of its own, apart from P7, until transaction 2 saves
// it.
TEST_F(TM450DriverTest, ProbeLengthIsSavedOnlyAfterTheDeviceCalculatedOne)
{
    // Transaction 2 sends the length the device gave; before one was read there is none to send.
    EXPECT_FALSE(Dev->SaveNewProbeLengthFromResults());
    EXPECT_FALSE(Dev->OutgoingFrameReady());
    ASSERT_TRUE(Dev->ReadProbeLengthResults());
    EXPECT_EQ(TakeRequest(Dev).Data, TBytes{1});
    ASSERT_EQ(FeedAnswer(Dev, 174, TBytes{1} + FloatBytes(4321.5f)), cerr_OK);
    ASSERT_EQ(Dev->GetNewProbeLength(), std::optional<Single>(4321.5f));
    ASSERT_TRUE(Dev->SaveNewProbeLengthFromResults());
    EXPECT_EQ(TakeRequest(Dev).Data, TBytes{2} + FloatBytes(4321.5f));
    // The device confirms with a slightly different length, and P7 takes the confirmed 4320.0, not
    // the 4321.5 that was sent.
    ASSERT_EQ(FeedAnswer(Dev, 174, TBytes{2} + FloatBytes(4320.0f)), cerr_OK);
    EXPECT_FLOAT_EQ(P(7), 4320.0f);
    // A new Init forgets the calculated length.
    Dev->Init();
    EXPECT_FALSE(Dev->GetNewProbeLength().has_value());
}

TEST_F(TM450DriverTest, OscilloscopeWindowsStayInsideTheirArray)
{
    // Window and frame numbers outside the ten windows of five frames build nothing.
    EXPECT_FALSE(Dev->OscilloscopeFNC(10, 0, 0));
    EXPECT_FALSE(Dev->OscilloscopeFNC(0, 5, 0));
    EXPECT_FALSE(Dev->OutgoingFrameReady());

    // Frame 4 is the last one of a window, the upper edge of what may be asked for.
    ASSERT_TRUE(Dev->OscilloscopeFNC(0, 4, 2));
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{0, 4, 2}));
    // The answer repeats window and frame; its third byte, 7, is what GetOscWindow later returns
    // in its last argument.
    TBytes answer = {0, 4, 7};
    for (Byte i = 0; i < 20; ++i)
        answer.push_back(Byte(100 + i));
    ASSERT_EQ(FeedAnswer(Dev, 176, answer), cerr_OK);
    std::array<Byte, TM450OscFrameSize> frame{};
    Byte last = 0;
    ASSERT_TRUE(Dev->GetOscWindow(0, 4, frame, last));
    EXPECT_EQ(frame[0], 100);
    // Sample i is 100 + i, so the twentieth is 119; checking both ends shows that the frame is
    // neither shifted nor cut.
    EXPECT_EQ(frame[19], 119);
    EXPECT_EQ(last, 7);
    // Only window 0 is known; frames past 4 and windows past the array are refused.
    EXPECT_FALSE(Dev->GetOscWindow(1, 0, frame, last));
    EXPECT_FALSE(Dev->GetOscWindow(0, 5, frame, last));
    // 255 is the largest value a Byte holds, far beyond both bounds.
    EXPECT_FALSE(Dev->GetOscWindow(255, 255, frame, last));
}

// The answer to RdVTPointNumber sizes the table, and point answers fill it by an index that counts
// from 0.
TEST_F(TM450DriverTest, VolumeTablePointsAndASizeTheTableCannotHold)
{
    ASSERT_TRUE(Dev->RdVTPointNumber());
    TakeFrame(Dev);
    // A count above 0 also switches the table on: P20 becomes 1 and P21 takes the count.
    ASSERT_EQ(FeedAnswer(Dev, 142, {3}), cerr_OK);
    EXPECT_EQ(Dev->VMT_Table()->GetTableSize(), 3);
    EXPECT_TRUE(Dev->VMTTableEnabled());
    EXPECT_EQ(P(20), 1);
    EXPECT_EQ(P(21), 3);
    ASSERT_TRUE(Dev->RdVTPoint(1));
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 140, TBytes{1} + FloatBytes(1.5f) + FloatBytes(20.0f)), cerr_OK);
    const TVMTItem* point = Dev->VMT_Table()->GetItem(1);
    EXPECT_EQ(point->InputValue(), 1.5f);
    EXPECT_EQ(point->OutputValue(), 20.0f);
    EXPECT_TRUE(point->ValueOkValid());
    // A point at or past the size builds nothing, and an answer for one changes nothing.
    EXPECT_FALSE(Dev->WrVTPoint(3));
    // Reading is not bound to the current size as writing is: the request for point 9 goes out,
    // and its answer counts as valid but is dropped.
    ASSERT_TRUE(Dev->RdVTPoint(9));
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 140, TBytes{9} + FloatBytes(1) + FloatBytes(1)), cerr_OK);
    EXPECT_EQ(Dev->VMT_Table()->GetTableSize(), 3);

    // 25 points do not fit: the table takes 20, the log is told, and the count written back is not cut
    // to 20 behind the user's back.
    ASSERT_TRUE(Dev->RdVTPointNumber());
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 142, {25}), cerr_OK);
    EXPECT_EQ(Dev->VMT_Table()->GetTableSize(), 20);
    EXPECT_EQ(P(21), 20);
    EXPECT_FALSE(Dev->AnswerWarning().isEmpty());
    // Writing 20 now would shorten the device's table of 25, so the build is refused until a size
    // is set on purpose.
    EXPECT_FALSE(Dev->WrVTPointNumber());
    // Once the user sets a size of his own, that size is written.
    Dev->VMT_Table()->SetTableSize(12);
    ASSERT_TRUE(Dev->WrVTPointNumber());
    EXPECT_EQ(TakeRequest(Dev).Data, TBytes{12});
    ASSERT_EQ(FeedAnswer(Dev, 143, {12}), cerr_OK);
    // The warning belongs to one answer and is gone after the next good one.
    EXPECT_TRUE(Dev->AnswerWarning().isEmpty());
    // Clearing is a request whose data is a single 0, the point count of an empty table.
    ASSERT_TRUE(Dev->ClearAllVTItem());
    EXPECT_EQ(TakeRequest(Dev).Data, TBytes{0});
}

TEST_F(TM450DriverTest, StatusHistoriesAndAdditionalStatus)
{
    // The top two bits of a history byte give the kind of error and the lower six its status: 0x85
    // is binary 10 000101, a checksum error with status 5, and 0x3F is 00 111111, a hardware error
    // with status 63. In the same way 0xC9 is a pulse error with 9 and 0x43 a voltage error with
    // 3.
    TBytes history(24, 0);
    history[0] = 0x85;
    history[1] = 0x3F;
    history[2] = 0xC9;
    history[3] = 0x43;
    // Counts the calls of the change handler: one answer must report once, not once per record.
    int told = 0;
    Dev->OnStatusHistroyChanged = [&told](TObject*) { ++told; };
    ASSERT_TRUE(Dev->RdStatusHistory());
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 180, history), cerr_OK);
    EXPECT_EQ(told, 1);
    const auto records = Dev->GetStatusHistoryField();
    EXPECT_EQ(records[0].ErrorType, tChecksumError);
    EXPECT_EQ(records[0].ErStatus, 5);
    EXPECT_EQ(records[1].ErrorType, tHardwareError);
    EXPECT_EQ(records[1].ErStatus, 63);
    EXPECT_EQ(records[2].ErrorType, tPulsesError);
    EXPECT_EQ(records[3].ErrorType, tVoltageError);
    // The status is a set of flags: 5 is 4 + 1, which sets the two user flags and leaves the
    // factory one clear.
    EXPECT_TRUE(THART_QelTM450::GetChecksumStatusHistory(5).ChecksumUserBk0);
    EXPECT_TRUE(THART_QelTM450::GetChecksumStatusHistory(5).ChecksumUserBk1);
    EXPECT_FALSE(THART_QelTM450::GetChecksumStatusHistory(5).ChecksumFactoryBk0);
    EXPECT_TRUE(THART_QelTM450::GetPulsesStatusHistory(9).Delayoutoflimits);
    EXPECT_TRUE(THART_QelTM450::GetPulsesStatusHistory(9).ReprogFPGA);

    // Here a byte is a plain state number and not a packed record: 1 to 4 map to the four states
    // checked below.
    TBytes measure(24, 0);
    measure[0] = 1;
    measure[1] = 2;
    measure[2] = 3;
    measure[3] = 4;
    ASSERT_TRUE(Dev->RdMeasureStatusHistory());
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 182, measure), cerr_OK);
    const auto states = Dev->GetMeasureStatusHistoryField();
    EXPECT_EQ(states[0], tFullTank);
    EXPECT_EQ(states[1], tEmptyTank);
    EXPECT_EQ(states[2], tLevelNormal);
    EXPECT_EQ(states[3], tLevelLost);

    // Command 48: bytes 0-6; a byte the device did not deliver reads as 0.
    ASSERT_TRUE(Dev->RdAllAdditionalTransmitteStatus());
    TakeFrame(Dev);
    // Six of the seven bytes arrive and the answer is still accepted, unlike the shortened maker
    // answers above.
    ASSERT_EQ(FeedAnswer(Dev, 48, {0x01, 0x08, 0x00, 0x04, 0x02, 0x01}), cerr_OK);
    const TAdditionalTransmitterStatusAndErrorTM450* status = Dev->TM450Status();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->HardwareErrors().EEpromError());
    EXPECT_TRUE(status->VoltageErrors().VCO2VoltageError());
    EXPECT_TRUE(status->SearchPulseErrors().FlangeNotFoundError());
    EXPECT_TRUE(status->MeasureErrors().ReferenceLostError());
    EXPECT_TRUE(status->Warnings().FirstStartWarning());
    EXPECT_FALSE(status->LevelStatus().TankFull());
}

TEST_F(TM450DriverTest, GenericAnswersAreCopiedIntoTheList)
{
    ASSERT_TRUE(Dev->RdPVOutputInfo());
    TakeFrame(Dev);
    // The upper range value comes first in the answer: 4000 goes to P17, 100 to P16, and the third
    // float, the damping, to P18.
    ASSERT_EQ(
        FeedAnswer(Dev, 15, TBytes{0, 0, 49} + FloatBytes(4000) + FloatBytes(100) + FloatBytes(3) + TBytes{0, 69}),
        cerr_OK);
    EXPECT_EQ(P(16), 100);
    EXPECT_EQ(P(17), 4000);
    EXPECT_EQ(P(18), 3);
}

// While the window keeps the user's edits, an answer leaves a ticked parameter as it is, unless the running
// transfer is marked for it (a write that carries it, a read the user asked for it); a new length unit ticked
// keeps every length the pages show in it. Kept or not, untouched parameters take the answer.
TEST_F(TM450DriverTest, AnswersLeaveTheEditsTheUserHasNotSent)
{
    // Ticked parameters hold an edit; marked ones belong to the running transfer, and their mark
    // lets the device's value through. Ticking P1, the length unit, keeps P5, P7, P16 and P17 at
    // once, while P18 is no length and takes the 3.
    const struct
    {
        const char* Name;
        bool Keep;
        std::vector<int> Ticked, Marked;
        std::vector<int> Kept; // of 5, 7 (pair 0) and 16, 17, 18 (command 15)
    } cases[] = {
        {"nothing edited", true, {}, {}, {}},
        {"damping edited", true, {18}, {}, {18}},
        {"damping edited, not kept", false, {18}, {}, {}},
        {"damping edited and carried", true, {18}, {18}, {}},
        {"tank height and range edited", true, {5, 17}, {}, {5, 17}},
        {"a new length unit", true, {1}, {}, {5, 7, 16, 17}},
        {"a new length unit carried", true, {1}, {1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows share one list, so the ticks and marks of the row before must go first.
        Params()->UnCheckedAll();
        Params()->ClearAll_DownloadUploadCheckedState();
        // The device's output mode is the level: the 4 and 20 mA points are lengths.
        ASSERT_NO_FATAL_FAILURE(Set(11, 1));
        // 1 is none of the values the device will answer, so a kept parameter and an overwritten
        // one can be told apart.
        for (int number : {5, 7, 16, 17, 18})
            ASSERT_NO_FATAL_FAILURE(Set(number, 1));
        for (int number : c.Ticked)
            Params()->SetPCheckedState(Word(number), true);
        for (int number : c.Marked)
            Mark(number);
        Dev->SetKeepUnsentEdits(c.Keep);
        ASSERT_TRUE(Dev->RdPVOutputInfo());
        TakeFrame(Dev);
        ASSERT_EQ(
            FeedAnswer(Dev, 15, TBytes{0, 0, 49} + FloatBytes(4000) + FloatBytes(100) + FloatBytes(3) + TBytes{0, 69}),
            cerr_OK);
        ASSERT_TRUE(Dev->RdParamPairs(0));
        TakeFrame(Dev);
        ASSERT_EQ(FeedAnswer(Dev, 134, TBytes{0} + FloatBytes(5000) + FloatBytes(4500)), cerr_OK);
        const std::map<int, float> device = {{5, 5000}, {7, 4500}, {16, 100}, {17, 4000}, {18, 3}};
        for (const auto& [number, value] : device) {
            const bool kept = std::find(c.Kept.begin(), c.Kept.end(), number) != c.Kept.end();
            EXPECT_FLOAT_EQ(P(number), kept ? 1 : value) << "P" << number;
            // KeepsUnsentEdit must give the same verdict that the stored values show.
            EXPECT_EQ(Dev->KeepsUnsentEdit(number), kept) << "P" << number;
        }
    }
    Dev->SetKeepUnsentEdits(false);
}

// Transaction 0 brings a header with gain, limits and block count; transaction 1 then fetches the
// blocks one by one, numbered from 1.
TEST_F(TM450DriverTest, OscilloscopeHeaderAndBlocks)
{
    ASSERT_TRUE(Dev->RdTransmitterVarInfo(1));
    TakeFrame(Dev);
    // The header has no unit byte of its own; the unit code checked below is the one this answer
    // reported.
    ASSERT_EQ(FeedAnswer(Dev, 54, TBytes{1, 0, 0, 0, 45} + TBytes(16, 0)), cerr_OK);
    ASSERT_NO_FATAL_FAILURE(Set(22, 6));
    // Above 3 the request asks the device's own level-pulse gain; the asked gain stays.
    Dev->SetAskedGain_OscilloscopeFncORVIXField(4);
    ASSERT_TRUE(Dev->OscilloscopeFNC_FORORVIX_Trans0());
    // The asked gain is 4, so the request carries P22, which is 6.
    EXPECT_EQ(TakeRequest(Dev).Data, (TBytes{0, 6}));
    EXPECT_EQ(Dev->OscilloscopeORVIX()->AskedGainValue(), 4);
    ASSERT_EQ(FeedAnswer(Dev, 184, TBytes{0, 2} + FloatBytes(1000) + FloatBytes(40) + FloatBytes(80) + TBytes{2}),
              cerr_OK);
    TOscilloscopeDataHolderForOrvix* osc = Dev->OscilloscopeORVIX();
    EXPECT_EQ(osc->LengthUnitCode(), 45);
    EXPECT_EQ(osc->ForcedGainValue(), 2);
    // NumberOfBlocks is what the header announced; BlocksNumber, checked after the loop, counts
    // the blocks that have arrived.
    EXPECT_EQ(osc->NumberOfBlocks(), 2);
    EXPECT_EQ(osc->ThresholdValue(), 40.0f);
    for (Byte block = 1; block <= 2; ++block) {
        ASSERT_TRUE(Dev->OscilloscopeFNC_FORORVIX(1, block));
        TakeFrame(Dev);
        ASSERT_EQ(FeedAnswer(Dev, 184, TBytes{1, block} + TBytes(20, Byte(block * 10))), cerr_OK);
    }
    // The last announced block does not end the refresh by itself.
    EXPECT_TRUE(osc->IsRefreshingProgress());
    ASSERT_EQ(osc->BlocksNumber(), 2);
    // Storage counts from 0, so block 1 is found at index 0.
    EXPECT_EQ(osc->Blocks(0)->BlockIndexNum(), 1);
    EXPECT_EQ(osc->Blocks(1)->Points()[19], 20);
}

// The list's digits are turned into texts by the same maps as in the first test: system 1 with
// length digit 1 is code 44, with volume digit 2 code 46.
TEST_F(TM450DriverTest, UnitTextsAndGainsFromTheList)
{
    ASSERT_NO_FATAL_FAILURE(Set(0, 1));
    ASSERT_NO_FATAL_FAILURE(Set(1, 1));
    ASSERT_NO_FATAL_FAILURE(Set(2, 2));
    EXPECT_EQ(Dev->GetLengthUnit(), Dev->GetDim(44));
    EXPECT_EQ(Dev->GetVolumeUnit(), Dev->GetDim(46));
    // The optional unit is named by P3, and lengths in it are millimetres divided by P4.
    ASSERT_NO_FATAL_FAILURE(Set(0, 2));
    Params()->SetPStrValue(3, QStringLiteral("hand"));
    ASSERT_NO_FATAL_FAILURE(Set(4, 100));
    EXPECT_EQ(Dev->GetLengthUnit(), QStringLiteral("hand"));
    ASSERT_TRUE(Dev->RdTransmitterVarInfo(1));
    TakeFrame(Dev);
    ASSERT_EQ(FeedAnswer(Dev, 54, TBytes{1, 0, 0, 0, 240} + TBytes(16, 0)), cerr_OK);
    // 250 mm / 100 = 2.5 of the user's unit, and the next line goes the same way back.
    EXPECT_DOUBLE_EQ(Dev->MMToLengthUnit(250), 2.5);
    EXPECT_DOUBLE_EQ(Dev->LengthUnitToMM(2.5), 250);
    ASSERT_NO_FATAL_FAILURE(Set(22, 9));
    ASSERT_NO_FATAL_FAILURE(Set(23, 1.5f));
    EXPECT_EQ(Dev->GetDynamicMagGainsValues().GainOfLevelPulse, 9);
    EXPECT_EQ(Dev->GetDynamicMagGainsValues().AmplitudeOfLevelPulse, 1.5f);
}

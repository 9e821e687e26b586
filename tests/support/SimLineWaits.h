// The program's waits for bytes from the simulators of this process, as a machine fast enough for them would
// see them. While a TScopedSimLineWaits lives, the serial backends made meanwhile tell the pseudo-terminal
// hosts of the program's traffic (TPtyHost::WaitAdvice), and the transport engines made meanwhile get an
// answer-and-gap timer ("FTimer") that
//  - does not end while bytes meant to come within it are still on their way, however long that takes: a
//    loaded machine never makes the program repeat a frame that is being answered, nor cut an answer in two;
//  - ends at once when every request has reached its simulator and nothing more will come: no test waits
//    out the answer wait of an empty address or a silent device;
//  - otherwise ends when its interval is up, as the program's own does: a reply meant to come later than the
//    wait (a reply delay, a pause between chunks), or a port that no host serves.
// The modem port's wait for the modem's answer (a timer thread) passes no step while the hosts hold it, and
// otherwise its steps as the program's own. The hosts of a hartsim tool that a test runs as a process of its
// own advise too, through the tool's advice channel (sim/WaitAdviceChannel.h), while the test holds a link to it.
// The end-to-end test program installs it around every test, before any timer thread is made; a test that
// installs engine timers, a serial backend factory or a timer step clock of its own overrides it for its
// lifetime.
#pragma once

#include "platform/SerialBackend.h"
#include "transport/ComEngine.h"

#include <functional>

class TScopedSimLineWaits
{
public:
    TScopedSimLineWaits();
    ~TScopedSimLineWaits();
    TScopedSimLineWaits(const TScopedSimLineWaits&) = delete;
    TScopedSimLineWaits& operator=(const TScopedSimLineWaits&) = delete;

private:
    TScopedSerialBackendFactory FBackends;
    TScopedComEngineTimerFactory FTimers;
};

// For its lifetime the waits end no sooner than their own time, even when nothing more will come: for a test
// that has to see a wait last (a silent device while the port goes away). Bytes on their way still hold them.
class TScopedFullLineWaits
{
public:
    TScopedFullLineWaits();
    ~TScopedFullLineWaits();
    TScopedFullLineWaits(const TScopedFullLineWaits&) = delete;
    TScopedFullLineWaits& operator=(const TScopedFullLineWaits&) = delete;
};

// Waits until what the program has set going has happened, judged by state and not by time: nothing is on its
// way on the simulators' lines (written and not yet taken, or meant to come at all), no answer wait made under
// TScopedSimLineWaits runs, every event posted to the user-interface thread so far has been served, and so have
// those that they posted in turn, and Idle (when given), the test's own reading of the program's state, holds.
// For a test that shows that nothing more happens: whatever the program was about to send has gone out by then,
// however slow the machine. What the program puts on a timer of its own comes later; a test drives such a
// timer itself. False only for a hung program.
bool WaitUntilSettled(const std::function<bool()>& Idle = {});

// The answer waits that run and what each host advises on a wait (support/PtyHost.h's DescribeWaits), a line
// each: printed at a failure, where a wait that never ended has to be told from an answer that never came.
QStringList DescribeLineWaits();

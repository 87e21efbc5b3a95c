// A loaded machine for as long as the object lives: one busy loop on every core, as other
// programs at work would keep them.
#pragma once

#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace fixtures {

class MachineLoad
{
public:
    MachineLoad()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i)
            m_threads.emplace_back([this] {
                volatile unsigned spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~MachineLoad()
    {
        m_stop.store(true);
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace fixtures

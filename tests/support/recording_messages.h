#pragma once

#include "core/messages.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace zumar::test {

// Records every message box the code would show and answers from a queue (Ok by default).
// Installed for its lifetime.
class RecordingMessages {
public:
    RecordingMessages();
    ~RecordingMessages();

    void answer(Botao botao) { m_answers.push_back(botao); }
    const std::vector<Mensagem>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    std::vector<Mensagem> m_shown;
    std::deque<Botao> m_answers;
};

} // namespace zumar::test

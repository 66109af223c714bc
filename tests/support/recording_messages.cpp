/*
 * Takes the place of the message boxes through MessageSeam, so the code under test gets its answer
 * at once.
 */
#include "support/recording_messages.h"

namespace zumar::test {

RecordingMessages::RecordingMessages()
{
    MessageSeam::instala([this](const Mensagem& m) {
        m_shown.push_back(m);
        // With nothing queued, Ok if the box offers it, otherwise Sim.
        if (m_answers.empty())
            return m.botoes.testFlag(Botao::Ok) ? Botao::Ok : Botao::Sim;
        const Botao b = m_answers.front();
        m_answers.pop_front();
        return b;
    });
}

RecordingMessages::~RecordingMessages()
{
    MessageSeam::instala({});
}

QStringList RecordingMessages::texts() const
{
    QStringList t;
    for (const Mensagem& m : m_shown)
        t << m.texto;
    return t;
}

} // namespace zumar::test

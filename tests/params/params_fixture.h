#pragma once

#include "core/dm.h"
#include "support/recording_messages.h"
#include "support/test_databases.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace zumar::test {

// A copy of the stand-in database with the main data module pointed at it, and the message
// boxes recorded instead of shown.
class ParameterScreen : public KrdoDatabase {
protected:
    void SetUp() override
    {
        KrdoDatabase::SetUp();
        m_dm = std::make_unique<TDM>();
        DM->Conexao.setBeforeConnect({});
        DM->Conexao.parameters().database = m_path;
        DM->Conexao.parameters().user = QStringLiteral("SYSDBA");
        DM->Conexao.parameters().password.clear();
    }

    void TearDown() override
    {
        m_dm.reset();
        KrdoDatabase::TearDown();
    }

    void executa(std::initializer_list<const char*> comandos)
    {
        for (const char* sql : comandos)
            m_conexao.execute(QString::fromUtf8(sql));
    }

    // Runs `passo` on the modal window the next call opens, as the user would answer it.
    template <class Janela>
    static void naJanelaModal(std::function<void(Janela&)> passo, bool* vista = nullptr)
    {
        QTimer::singleShot(0, [passo, vista] {
            auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
            if (vista)
                *vista = janela != nullptr;
            if (janela)
                passo(*janela);
        });
    }

    std::unique_ptr<TDM> m_dm;
    RecordingMessages m_mensagens;
};

} // namespace zumar::test

#pragma once

class QObject;

namespace zumar::engine {

// The generator screen's controls the engine drives, handed over as plain objects: the
// form-command layer decides by each control's exact class what a verb does.
struct TTela {
    QObject* lstArqs = nullptr;
    QObject* p3 = nullptr;
    QObject* cbRef = nullptr;
    QObject* cbEnt = nullptr;
    QObject* edtLocal = nullptr;
    QObject* edtNomeContrInterno = nullptr;
    QObject* edtCpfContrInterno = nullptr;
    QObject* evDataIni = nullptr;
    QObject* evDataFim = nullptr;
    QObject* sb = nullptr;
    QObject* rzbitbtn1 = nullptr;
    QObject* pnlArquivos = nullptr;
    QObject* MemoSql = nullptr;   // the engines of 2024 on echo their queries here
};

} // namespace zumar::engine

/*
 * Holds the SQL pieces and the two tables that map a type to them. The "S", "L" and "G" pieces of
 * one type and year belong in the same query: the "G" text repeats the computed expressions of "S"
 * without aliases, so a change to one CASE must be made in both. Type 3 can share the grouping of
 * type 2 because its extra DC item is a constant. FONRO is split by position: '15001001' gives FR
 * 1500 and CO 1001, while '15000000' gives a null CO, since a zero or empty tail counts as none.
 * The digit pattern is tested before the cast, so a non-numeric tail stays as text.
 */
#include "pcasp/compositions.h"

// Balances-matrix compositions from 2022 on. The fragments expect, in the caller's query,
// A = CONDIA_TCE, B = CONPLA_TCE and C = TABEMPRESA (joined by kJuncao); the select items
// carry the column aliases the matrix writer reads (PO, FP, DC, FR, CO, NR, FS, ND, AI).
// "S" texts end with ", " and "G" texts begin with " ," so that one may follow another.

namespace zumar::pcasp {

namespace {

// PO
const char* const kS1 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, ";
// PO
const char* const kG1 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END  ";
// PO, FP
const char* const kS2 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP,  ";
// PO, FP
const char* const kG2 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END , case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null END ";
// PO, FP, DC
const char* const kS3 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END  AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP, '0' DC, ";
// PO, FP, FR, CO
const char* const kS2Desde2025 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP,  SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, ";
// PO, FP, FR, CO
const char* const kG2Desde2025 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END , case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null END, SUBSTRING(A.FONRO FROM 1 FOR 4), CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END ";
// PO, FP, DC, FR, CO
const char* const kS3Desde2025 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END  AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP, '0' DC, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, ";
// PO, FP, FR, CO
const char* const kS4 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END  AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, ";
// PO, FR, CO
const char* const kS5 =
    "  CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, ";
// PO, FR, CO
const char* const kG5 =
    " , CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END, SUBSTRING(A.FONRO FROM 1 FOR 4), CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END ";
// PO, FR, CO, NR
const char* const kS6 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END PO,  SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, SUBSTRING(A.CODRE FROM 1 FOR 8) AS NR, ";
// PO, FR, CO, NR
const char* const kG6 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END , SUBSTRING(A.FONRO FROM 1 FOR 4), CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END, SUBSTRING(A.CODRE FROM 1 FOR 8) ";
// PO, FS, FR, CO, ND
const char* const kS7 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END as PO, A.CDFUNCAO||A.CDSUBFUNCAO AS FS, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, A.CDCATEC AS ND, ";
// PO, FS, FR, CO, ND
const char* const kG7 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END, A.CDFUNCAO, A.CDSUBFUNCAO,SUBSTRING(A.FONRO FROM 1 FOR 4), CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END, A.CDCATEC ";
// PO, FP, FR, DC
const char* const kS8 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN)  when 'F' then '1' else '2' end) else null end FP, SUBSTRING(A.FONRO FROM 1 FOR 4) FR,  case when A.BALCO like '21%' THEN '1' when A.BALCO like '22%' AND coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end DC, ";
// PO, FP, FR, DC
const char* const kG8 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null END, SUBSTRING(A.FONRO FROM 1 FOR 4), case when A.BALCO like '21%' THEN '1' when A.BALCO like '22%' AND coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end ";
// PO, FS, FR, CO, ND, AI
const char* const kS9 =
    " CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, A.CDFUNCAO||A.CDSUBFUNCAO AS FS, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END CO, A.CDCATEC AS ND, A.ANO_DOC AS AI, ";
// PO, FS, FR, CO, ND, AI
const char* const kG9 =
    " ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' ELSE '10131' END, A.CDFUNCAO, A.CDSUBFUNCAO, SUBSTRING(A.FONRO FROM 1 FOR 4), CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   WHEN CASE WHEN TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4)) AS INTEGER) END = 0 THEN NULL   ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END, A.CDCATEC, A.ANO_DOC ";
// the entity table as C
const char* const kJuncao =
    " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ";

// type, kind, years, fragment
const Fragmento kFragmentos[] = {
    {0, "S", FaixaAnos::Todas, ""},
    {0, "L", FaixaAnos::Todas, ""},
    {0, "G", FaixaAnos::Todas, ""},
    {1, "S", FaixaAnos::Todas, kS1},
    {1, "L", FaixaAnos::Todas, kJuncao},
    {1, "G", FaixaAnos::Todas, kG1},
    {2, "S", FaixaAnos::Ate2024, kS2},
    {2, "S", FaixaAnos::Desde2025, kS2Desde2025},
    {2, "L", FaixaAnos::Todas, kJuncao},
    {2, "G", FaixaAnos::Ate2024, kG2},
    {2, "G", FaixaAnos::Desde2025, kG2Desde2025},
    {3, "S", FaixaAnos::Ate2024, kS3},
    {3, "S", FaixaAnos::Desde2025, kS3Desde2025},
    {3, "L", FaixaAnos::Todas, kJuncao},
    {3, "G", FaixaAnos::Ate2024, kG2},
    {3, "G", FaixaAnos::Desde2025, kG2Desde2025},
    {4, "S", FaixaAnos::Todas, kS4},
    {4, "L", FaixaAnos::Todas, kJuncao},
    {4, "G", FaixaAnos::Todas, kG2Desde2025},
    {5, "S", FaixaAnos::Todas, kS5},
    {5, "L", FaixaAnos::Todas, kJuncao},
    {5, "G", FaixaAnos::Todas, kG5},
    {6, "S", FaixaAnos::Todas, kS6},
    {6, "L", FaixaAnos::Todas, kJuncao},
    {6, "G", FaixaAnos::Todas, kG6},
    {7, "S", FaixaAnos::Todas, kS7},
    {7, "L", FaixaAnos::Todas, kJuncao},
    {7, "G", FaixaAnos::Todas, kG7},
    {8, "S", FaixaAnos::Todas, kS8},
    {8, "L", FaixaAnos::Todas, kJuncao},
    {8, "G", FaixaAnos::Todas, kG8},
    {9, "S", FaixaAnos::Todas, kS9},
    {9, "L", FaixaAnos::Todas, kJuncao},
    {9, "G", FaixaAnos::Todas, kG9},
};

// type, key columns (the same in every band)
const Chaves kChaves[] = {
    {0, "UG,BALCO"},
    {1, "UG,BALCO"},
    {2, "UG,BALCO,ISF"},
    {3, "UG,BALCO,ISF"},
    {4, "UG,BALCO,ISF,FONRO"},
    {5, "UG,BALCO,FONRO"},
    {6, "UG,BALCO,CODRE,FONRO"},
    {7, "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO"},
    {8, "UG,BALCO,ISF,FONRO"},
    {9, "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO,ANO_DOC,NDOC"},
};

} // namespace

// The header's extern declaration gives this const its external linkage, and the span takes its
// length from the array, so a new row needs no count changed. Types 2 and 3 gain FR and CO from
// 2025 on, hence a row for each band under "S" and "G"; dropping one would leave its years without
// an answer. Each type from 1 to 9 needs its "L" row, because the PO expression reads C.TIPO. As
// that is a left join, an entity absent from TABEMPRESA keeps its balances and falls to the ELSE
// value '10131'.
const std::span<const Fragmento> kFragmentos2022 = kFragmentos;
// One row for each type, since the lookup stops at the first match; the names reach the caller in
// the order written, with UG and BALCO leading every row. Keys name raw columns, not the aliases
// of the fragments, and can be finer than the selected items. Type 6 keys on the whole CODRE while
// NR takes its first 8 characters, so two keys may share one NR; type 9 also keys on NDOC, which
// its fragments do not select. Names must be written without spaces around the commas, because the
// split does not trim them.
const std::span<const Chaves> kChaves2022 = kChaves;

} // namespace zumar::pcasp

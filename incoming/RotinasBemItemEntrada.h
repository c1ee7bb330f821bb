#pragma once
// The fixed assets an incoming-note item brings in, as both item forms
// write them: the asset a company holds under a code, the extra asset the
// item package adds under a new initial code, and the asset bearing the
// item's initial code brought up to date with the item. Every value is
// bound.
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"

namespace vorta {

// The ID_BEM of the company's asset with that code; 0 when there is none.
double IdBemPorCodigo(const Variant& CodigoEmpresa, const Variant& CodigoBem);

// The next asset code over every company (1 on an empty table).
double ProximoCodigoBemGeral();

// The item package's INCLUIR_BEM for the item row with `CodigoBemInicial`
// as its initial code. `VaziosComoZero`: an empty number reaches the
// package as 0 and an empty text as "", else as Null.
void IncluiBemItemEntrada(TDataSet* Item, double CodigoBemInicial, bool VaziosComoZero);

// The item takes the asset's data (description, category, brand, model,
// depreciation, place) and the descriptions shown beside them; `Bem` reads
// the asset with the columns of the asset's own names.
void CopiaBemParaItem(TDataSet* Bem, TDataSet* Item);

// The asset `IdBem` takes the item's description, category, brand, model,
// values, depreciation, place and PIS/COFINS and CIAP data.
void AtualizaBemItemEntrada(TDataSet* Item, double IdBem);

// The item's CIAP instalments in order, with the year and month of each
// counted from the acquisition (the note's entry) and their total.
inline constexpr const char* kSqlParcelasCiapItem = R"sql(
SELECT C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA,
       TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO, C.NUMERO_PARCELA - 1), 'YYYY') ANO,
       TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO, C.NUMERO_PARCELA - 1), 'MM') MES,
       C.VALOR,
       (SELECT SUM(T.VALOR) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP T
         WHERE T.SEQUENCIAL_ITEM_ENTRADA = C.SEQUENCIAL_ITEM_ENTRADA) TOTAL_PARCELAS
  FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP C
 WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY C.NUMERO_PARCELA
)sql";

inline constexpr const char* kSqlAlteraParcelaCiapItem = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR
 WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP
)sql";

inline constexpr const char* kSqlGeraParcelasCiapItem = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(:SEQUENCIAL_ITEM_ENTRADA, :NUMERO_PARCELAS, :VALOR_CREDITO, :VALOR_PARCELA); END;
)sql";

// The item's serial and plate rows, SEQ numbering them in their key order.
inline constexpr const char* kSqlSeriePlacaItem = R"sql(
SELECT S.ID_ITEM_ENTRADA_BEM, S.SEQUENCIAL_ITEM_ENTRADA, S.ID_BEM, S.NUMERO_SERIE,
       S.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM,
       (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM X
         WHERE X.SEQUENCIAL_ITEM_ENTRADA = S.SEQUENCIAL_ITEM_ENTRADA
           AND X.ID_ITEM_ENTRADA_BEM <= S.ID_ITEM_ENTRADA_BEM) SEQ
  FROM VORTA_MAT.ITEM_ENTRADA_BEM S, VORTA_FIS.BEM B
 WHERE B.ID_BEM (+) = S.ID_BEM
   AND S.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY S.ID_ITEM_ENTRADA_BEM
)sql";

inline constexpr const char* kSqlAlteraSeriePlacaItem = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA_BEM
   SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, ID_BEM = :ID_BEM,
       NUMERO_SERIE = :NUMERO_SERIE, NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO
 WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM
)sql";

}  // namespace vorta

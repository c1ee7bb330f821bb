/*
 * Holds the SQL and shared logic behind a screen that edits an incoming note's tax lines, stored
 * in VORTA_MAT.TRIBUTACAO_ENTRADA. Two datasets are served: Linhas, whose insert takes the
 * taxation type from the row, and Outras, whose insert fixes it at 1. LigaDatasetsTributacao must
 * run before they open, since it hangs formats on AfterOpen and defaults on AfterInsert.
 * CompletaLinhaTributacao fills in a line's nature, labels and default remark, while
 * ConfereOutraTributacao checks a typed tax against country, category, retention code and note
 * total. Note and nature come from the screen object at the moment of each call.
 */
#include "incoming/TelaTributosNotaEntrada.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "incoming/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Gives a row only when the tax type is tied to the country, is marked for entry and accepts the
// note's category; an unset PERMITIR_TODAS_CATEGORIAS counts as accepting all. Country 55 has
// further exclusions: types 1, 2, 3, 4 and 8 never pass, and type 11 passes only on a freight
// note. So type 11 with FRETE 1 is found, and with FRETE 0 or null it is not. A null country
// matches nothing.
constexpr const char* kSqlImpostoPermitido = R"sql(
SELECT 1
  FROM VORTA_FIS.PAIS P, VORTA_FIS.PAIS_TIPO_IMPOSTO PT, VORTA_FIS.TIPO_IMPOSTO T
 WHERE PT.ID_PAIS = P.ID_PAIS
   AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO
   AND T.ENTRADA = 1
   AND P.CODIGO_PAIS = :CODIGO_PAIS
   AND T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))
   AND (P.CODIGO_PAIS <> 55
        OR (NVL(:FRETE, 0) <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8))
        OR (NVL(:FRETE, 0) = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))
)sql";

constexpr const char* kSqlRegraImposto = R"sql(
SELECT NVL(RETENCAO_FONTE, 0) RETENCAO_FONTE, NVL(BASE_CALCULO_CUMULATIVA, 0) BASE_CALCULO_CUMULATIVA
  FROM VORTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
)sql";

// Amounts show two decimals and rates four, by the masks the caller passes. FindField lets a
// dataset lack one of these columns without raising an error.
void FormatosDeValor(TDataSet& d, const char* valor, const char* aliquota) {
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = valor;
  if (TField* f = d.FindField("ALIQUOTA")) f->DisplayFormat = aliquota;
}

// A row without CODIGO_EMPRESA serves whichever company asks, because NVL replaces it with the
// parameter. A null company parameter finds nothing, not even those general rows.
constexpr const char* kSqlObservacaoImposto = R"sql(
SELECT /*PRG #1754*/ OBSERVACAO FROM VORTA_MAT.OBSERVACAO_IMPOSTO
WHERE SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO
AND CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
AND CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO
AND NVL(CODIGO_EMPRESA,:CODIGO_EMPRESA) = :CODIGO_EMPRESA
)sql";

// Turns the typed CODIGO_RETENCAO into the internal ID the tax line stores, and only when that
// retention is linked to the tax type.
constexpr const char* kSqlRetencaoPermitida = R"sql(
SELECT TRI.ID_TIPO_RETENCAO_IRRF, TRI.DESCRICAO
  FROM VORTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TRP, VORTA_FIS.TIPO_RETENCAO_IRRF TRI
 WHERE TRI.ID_TIPO_RETENCAO_IRRF = TRP.ID_TIPO_RETENCAO_IRRF
   AND TRI.CODIGO_RETENCAO = :CODIGO_RETENCAO
   AND TRP.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
)sql";

}  // namespace

// ORIGEM is bound from the row here, so its value must be set before posting; the AfterInsert
// handler of Linhas puts "M" there.
const char* const kSqlInsereTributacaoEntrada = R"sql(
INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS,
   ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,
   :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,
   :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM)
)sql";

// ORIGEM is left out of the SET list, so editing a line does not change how it is marked. The row
// is found by its OLD_ key, and the key itself is not rewritten.
const char* const kSqlAlteraTributacaoEntrada = R"sql(
UPDATE VORTA_MAT.TRIBUTACAO_ENTRADA
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO,
       OBSERVACOES = :OBSERVACOES, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO,
       ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

const char* const kSqlExcluiTributacaoEntrada = R"sql(
DELETE FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// A typed line is stored as such ("M"): the regeneration removes only what
// it made.
const char* const kSqlInsereOutraTributacaoEntrada = R"sql(
INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, DESTACADO, ID_TIPO_RETENCAO_IRRF,
   LIBERADO_IMPOSTO_CREDITADO, ORIGEM)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1,
   :CODIGO_NATUREZA_OPERACAO, NVL(:BASE_CALCULO, 0), NVL(:ALIQUOTA, 0), NVL(:IMPOSTO_CREDITADO, 0), :DESTACADO,
   :ID_TIPO_RETENCAO_IRRF, :LIBERADO_IMPOSTO_CREDITADO, 'M')
)sql";

// Note, nature, taxation type and ORIGEM stay as inserted. Unlike the insert, this writes the
// amounts without NVL, so a cleared amount reaches the table as null.
const char* const kSqlAlteraOutraTributacaoEntrada = R"sql(
UPDATE VORTA_MAT.TRIBUTACAO_ENTRADA
   SET CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,
       IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO, DESTACADO = :DESTACADO,
       ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// The two output arguments are written only on success; on false they keep what the caller had in
// them.
bool RetencaoPermitidaImposto(const Variant& codigo_retencao, const Variant& tipo_imposto,
                              Variant& id_tipo_retencao_irrf, Variant& descricao) {
  auto retencao = AbreQuery(kSqlRetencaoPermitida, {{"CODIGO_RETENCAO", codigo_retencao},
                                                    {"CODIGO_TIPO_IMPOSTO", tipo_imposto}});
  if (retencao->IsEmpty()) return false;
  id_tipo_retencao_irrf = retencao->FieldByName("ID_TIPO_RETENCAO_IRRF")->Value();
  descricao = retencao->FieldByName("DESCRICAO")->Value();
  return true;
}

Variant ObservacaoImpostoEntrada(const Variant& codigo_empresa, const Variant& tributacao,
                                 const Variant& tipo_imposto, const Variant& natureza) {
  auto texto = AbreQuery(kSqlObservacaoImposto, {{"SEQUENCIAL_NATUREZA_OPERACAO", natureza},
                                                 {"CODIGO_TIPO_IMPOSTO", tipo_imposto},
                                                 {"CODIGO_TIPO_TRIBUTACAO", tributacao},
                                                 {"CODIGO_EMPRESA", codigo_empresa}});
  // No matching row gives an empty text, while a matching row whose OBSERVACAO is null gives Null:
  // callers can meet either.
  return texto->IsEmpty() ? Variant("") : texto->Fields(0)->Value();
}

// The handlers keep the address of Tela, not a copy, so the screen must outlive both datasets' use
// of them.
void LigaDatasetsTributacao(TTelaTributosNotaEntrada& Tela, TQuery& Linhas, TQuery& Outras) {
  TTelaTributosNotaEntrada* tela = &Tela;
  Linhas.AfterOpen = [](TDataSet& d) {
    FormatosDeValor(d, "#,###,###,##0.00", "#,###,###,##0.0000");
    if (TField* f = d.FindField("ALIQUOTA_ICMS_CORRESP")) f->DisplayFormat = "#,###,###,##0.0000";
  };
  Linhas.AfterInsert = [tela](TDataSet& d) {
    // The key is drawn as soon as the line is opened for insertion, so the row already has its
    // identity before it is posted.
    d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(tela->NotaDosTributos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    // Zeros are needed here because the insert of these lines binds the amounts as they are,
    // without NVL.
    for (const char* campo : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS",
                              "IMPOSTO_CALCULADO"})
      d.FieldByName(campo)->SetValue(Variant(0));
    d.FieldByName("ORIGEM")->SetAsString("M");
  };
  Outras.AfterOpen = [](TDataSet& d) {
    FormatosDeValor(d, "##,###,##0.00", "##,###,##0.0000");
    // With the edit mask gone, amounts are typed freely instead of into fixed positions;
    // DisplayFormat still shapes them when shown.
    for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO", "ALIQUOTA"})
      if (TField* f = d.FindField(campo)) f->EditMask.clear();
  };
  Outras.AfterInsert = [tela](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(tela->NotaDosTributos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    const Variant natureza = tela->NaturezaDoCombo();
    // With no nature chosen the field is left untouched rather than overwritten with Null.
    if (!natureza.IsNull()) d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(natureza);
    // Only a starting value: ConfereOutraTributacao turns it to 0 for a tax retained at source.
    d.FieldByName("DESTACADO")->SetValue(Variant(1));
    d.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetValue(Variant(0));
  };
}

// Run it once the line's tax type and taxation type are filled, as the remark is looked up by
// both. The nature is written even when the combo has none, which leaves the field null.
void CompletaLinhaTributacao(TTelaTributosNotaEntrada& Tela, TDataSet& d,
                             const std::string& DescricaoNatureza) {
  const Variant natureza = Tela.NaturezaDoCombo();
  d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(natureza);
  d.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(DescricaoNatureza);
  static const char* const kTributacoes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
  const int tributacao =
      static_cast<int>(ValorOuZero(d.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value()));
  // Codes start at 1 and the array at 0, so code 2 reads index 1, "Isentas". A null code becomes 0
  // and, like others outside 1 to 4, leaves TRIBUTACAO as it was.
  if (tributacao >= 1 && tributacao <= 4)
    d.FieldByName("TRIBUTACAO")->SetAsString(kTributacoes[tributacao - 1]);
  // The default remark is offered only on a new line with none; on an existing line, a remark the
  // clerk erased is not brought back.
  if (d.FieldByName("OBSERVACOES")->IsNull() && d.State() == dsInsert)
    d.FieldByName("OBSERVACOES")
        ->SetValue(
            Tela.Observacao_Imposto(Tela.NotaDosTributos()->FieldByName("CODIGO_EMPRESA")->Value(),
                                    d.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value(),
                                    d.FieldByName("CODIGO_TIPO_IMPOSTO")->Value(), natureza));
}

// Besides checking, it writes DESTACADO and ID_TIPO_RETENCAO_IRRF into the line, so call it while
// the dataset is being edited and before the post. Dialogo may be null: the messages then carry no
// control to focus and the mandatory retention code is not enforced.
void ConfereOutraTributacao(TTelaTributosNotaEntrada& Tela, TDataSet& d, const Variant& CodigoPais,
                            TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* Dialogo) {
  TQuery* n = Tela.NotaDosTributos();
  const Variant tipo = d.FieldByName("CODIGO_TIPO_IMPOSTO")->Value();
  if (AbreQuery(kSqlImpostoPermitido, {{"CODIGO_PAIS", CodigoPais},
                                       {"CODIGO_TIPO_IMPOSTO", tipo},
                                       {"SEQUENCIAL_CATEGORIA_ENTRADA",
                                        n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()},
                                       {"FRETE", n->FieldByName("EH_FRETE")->Value()}})
          ->IsEmpty())
    Recusa("Tipo imposto inválido !", mtError, Dialogo ? Dialogo->edtCodigoImposto : nullptr);
  auto regra = AbreQuery(kSqlRegraImposto, {{"CODIGO_TIPO_IMPOSTO", tipo}});
  // Tax retained at source overrides whatever DESTACADO the clerk chose.
  if (!regra->IsEmpty() && ValorOuZero(regra->FieldByName("RETENCAO_FONTE")->Value()) == 1)
    d.FieldByName("DESTACADO")->SetValue(Variant(0));
  const bool cumulativa =
      !regra->IsEmpty() && ValorOuZero(regra->FieldByName("BASE_CALCULO_CUMULATIVA")->Value()) != 0;
  // The code is mandatory only while the dialog shows its panel; otherwise a blank one passes and
  // the step below clears the ID.
  if (Dialogo && Dialogo->PanelCodigoRetencao->Visible() &&
      d.FieldByName("CODIGO_RETENCAO")->IsNull())
    Recusa("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", mtWarning);
  // The stored ID is derived again from the code each time, so a code erased or changed, or a
  // changed tax type, cannot leave a stale ID behind.
  if (d.FieldByName("CODIGO_RETENCAO")->IsNull()) {
    d.FieldByName("ID_TIPO_RETENCAO_IRRF")->Clear();
  } else {
    Variant id, descricao;
    if (!RetencaoPermitidaImposto(d.FieldByName("CODIGO_RETENCAO")->Value(), tipo, id, descricao))
      Recusa(
          "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
          mtWarning);
    d.FieldByName("ID_TIPO_RETENCAO_IRRF")->SetValue(id);
  }
  // A base cannot exceed what the note is worth, unless the tax adds up
  // over several notes.
  if (!cumulativa) {
    // Both sides are rounded to cents first, so fractions below a cent do not refuse a line: base
    // 100.004 against total 100.00 compares 100.00 with 100.00 and passes, while 100.01 is
    // refused. A null total counts as 0.
    const double total = RoundHalfEven(ValorOuZero(n->FieldByName("VALOR_TOTAL")->Value()), 2);
    const double base = RoundHalfEven(ValorOuZero(d.FieldByName("BASE_CALCULO")->Value()), 2);
    if (base > total)
      Recusa("ATENÇÃO: a base de cálculo informada (" + FormatFloat("#.00########", base) +
                 ") está maior que o total da nota (" + FormatFloat("#.00########", total) + ")",
             mtWarning, Dialogo ? Dialogo->edtBaseCalculo : nullptr);
  }
}

}  // namespace vorta

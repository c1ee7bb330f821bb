/*
 * Looks up the tax codes typed on a note item, writes their descriptions into the item row and
 * opens or closes the rate edits by the kind each code has in its table. CamposPisCofins fills the
 * edit pointers that LigaPisCofins then uses, so a form builds the tab before it wires it. From
 * there control starts at the edits' exits, and the situation's exit ends by calling the form's
 * own callback. Writes to the row go through Define, which puts it into edit first. No state is
 * kept here: the row and the edits passed in hold it all.
 */
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "livestock/settlement/RotinasItemNotaAcerto.h"

#include <string>

#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta::ItemNotaAcerto {

const char* const kSqlPesquisaSituacaoIcms = R"sql(
SELECT /*PRG# 3337*/ CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA
)sql";

const char* const kSqlPesquisaSituacaoIpi = R"sql(
SELECT /*PRG# 3337*/ CODIGO_SITUACAO_IPI "Código", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
)sql";

const char* const kSqlPesquisaBaseCredito = R"sql(
SELECT /*PRG# 3337*/ CODIGO_CREDITO "Código", DESCRICAO "Descrição" FROM VORTA_FIS.BASE_CREDITO_PIS_COFINS ORDER BY CODIGO_CREDITO
)sql";

const char* const kSqlPesquisaTipoCredito = R"sql(
SELECT /*PRG# 3337*/ CODIGO_CREDITO "Código", DESCRICAO "Descrição" FROM VORTA_FIS.TIPO_CREDITO_PIS_COFINS ORDER BY CODIGO_CREDITO
)sql";

// Offers only the rows with OPERACAO 'E', the same condition the situation's exit uses to find the
// description, so a code picked here is also found there.
const char* const kSqlPesquisaSituacaoPis = R"sql(
SELECT /*PRG# 3337*/ CODIGO_SITUACAO_PIS_COFINS "Código", SUBSTR(DESCRICAO, 1, 254) "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E' ORDER BY CODIGO_SITUACAO_PIS_COFINS
)sql";

namespace {

const char* const kSqlTipoSituacaoIcms = R"sql(
SELECT /*PRG# 3337*/ CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

const char* const kSqlTipoSituacaoIpi = R"sql(
SELECT /*PRG# 3337*/ CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO
)sql";

const char* const kSqlTipoSituacaoPis = R"sql(
SELECT /*PRG# 3337*/ CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
)sql";

// The query returned by AbreQuery is a temporary that lives until the whole return expression is
// done, so the number is read before the query is released.
double TipoNotaAcerto(const char* sql, TDataSet& item, const char* campo) {
  return NumeroCampo(AbreQuery(sql, {{"CODIGO", item.FieldByName(campo)->AsVariant()}}).get(),
                     "CODIGO_TIPO_TRIBUTACAO");
}

void Liberada(TDBEdit* e, bool livre, TColor desabilitada) {
  e->SetEnabled(livre);
  e->Color = livre ? clWindow : desabilitada;
}

}  // namespace

void Define(TDataSet& item, const char* campo, const Variant& valor) {
  if (!item.Editing()) item.Edit();
  item.FieldByName(campo)->SetValue(valor);
}

void Descreve(TDataSet& item, const char* destino, const char* tabela, const char* coluna,
              const char* chave, const char* campoCodigo) {
  // The code is trimmed before the search, so blanks around it do not prevent a match.
  const Variant nome = BuscaValorCampo(tabela, coluna, chave,
                                       Variant(Trim(item.FieldByName(campoCodigo)->AsString())));
  // A code without a match writes an empty text, so the description of the previous code does not
  // stay beside the new one.
  Define(item, destino, nome.IsNull() ? Variant("") : nome);
}

void SituacaoIcms(TDataSet& item, TDBEdit* aliquota, const char* campoAliquota) {
  Descreve(item, "DESCRICAO_SITUACAO_TRIBUTARIA", "VORTA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO",
           "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA");
  // Without a rate edit the call only refreshes the description and leaves the rate in the row as
  // it is.
  if (!aliquota) return;
  // The description just written doubles as the test that the code exists, so Descreve has to run
  // first. For an unknown code it is empty, the kind is not queried, the edit is disabled in
  // clMenu and the rate becomes 0.
  const bool achada = !Trim(item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->AsString()).empty();
  const bool tributada =
      achada && TipoNotaAcerto(kSqlTipoSituacaoIcms, item, "CODIGO_SITUACAO_TRIBUTARIA") == 1;
  Liberada(aliquota, tributada, clMenu);
  if (!tributada) Define(item, campoAliquota, Variant(0));
}

// Writes no description, unlike the ICMS routine, and needs an edit: aliquota must not be null
// here.
void SituacaoIpi(TDataSet& item, TDBEdit* aliquota, const char* campoAliquota, TColor desabilitada,
                 bool travada) {
  const bool tributada = TipoNotaAcerto(kSqlTipoSituacaoIpi, item, "SITUACAO_TRIBUTARIA_IPI") == 1;
  Liberada(aliquota, tributada, desabilitada);
  // The mark is only ever set here; a later call with travada false does not take it off.
  if (travada) aliquota->ReadOnly = true;
  if (!tributada) Define(item, campoAliquota, Variant(0));
}

// The two lists run in step with kCampos: position i of each stands for the same edit, so callers
// must keep the table's order. The loop is bounded by edits alone, so edits may hold at most nine
// entries and nomes needs at least as many as edits.
void CamposPisCofins(TComponent* dono, TWinControl* pai, TDataSource* fonte,
                     std::initializer_list<TDBEdit**> edits,
                     std::initializer_list<const char*> nomes) {
  static const std::pair<const char*, const char*> kCampos[] = {
      {"CODIGO_BASE_CREDITO_PISCOFINS", "Base de Crédito"},
      {"CODIGO_TIPO_CREDITO_PISCOFINS", "Tipo de Crédito"},
      {"SITUACAO_TRIBUTARIA_PIS", "Situação Tributária"},
      {"BASE_CALCULO_PIS", "Base Cálculo"},
      {"ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS"},
      {"VALOR_PIS_NFE", "Valor PIS"},
      {"ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS"},
      {"VALOR_COFINS_NFE", "Valor COFINS"},
      {"CRED_PRESUMIDO_PISCOFINS", "Crédito Presumido"},
  };
  auto nome = nomes.begin();
  int i = 0;
  for (TDBEdit** e : edits) {
    *e = CampoDB(dono, *nome, pai, fonte, kCampos[i].first);
    // The label needs the edit made just above, and is named after it: an edit DBEdit1 gets the
    // label lblDBEdit1.
    RotuloDe(dono, std::string("lbl") + *nome, *e, kCampos[i].second);
    ++nome;
    ++i;
  }
  TextoDB(dono, "DBTextBaseCredito", pai, fonte, "DESCRICAO_BASE_CREDITO");
  TextoDB(dono, "DBTextTipoCredito", pai, fonte, "DESCRICAO_TIPO_CREDITO");
  TextoDB(dono, "DBTextSituacaoPisCofins", pai, fonte, "DESCRICAO_SITUACAO_PIS_COFINS");
}

// The item comes as a function, copied into each handler and called at the exit itself, so the
// handlers work on the query the form returns at that moment and not on the one it had when they
// were wired.
void LigaPisCofins(TComponent&, std::function<TQuery*()> item, TDBEdit* baseCredito,
                   TDBEdit* tipoCredito, TDBEdit* situacao, TDBEdit* aliquotaPis,
                   TDBEdit* aliquotaCofins, const char* campoTotal,
                   std::function<void()> habilita) {
  baseCredito->OnExit = [item](TObject*) {
    Descreve(*item(), "DESCRICAO_BASE_CREDITO", "VORTA_FIS.BASE_CREDITO_PIS_COFINS", "DESCRICAO",
             "CODIGO_CREDITO", "CODIGO_BASE_CREDITO_PISCOFINS");
  };
  tipoCredito->OnExit = [item, tipoCredito](TObject*) {
    if (Trim(tipoCredito->Text()).empty()) return;
    Descreve(*item(), "DESCRICAO_TIPO_CREDITO", "VORTA_FIS.TIPO_CREDITO_PIS_COFINS", "DESCRICAO",
             "CODIGO_CREDITO", "CODIGO_TIPO_CREDITO_PISCOFINS");
  };
  situacao->OnExit = [item, situacao, habilita](TObject*) {
    if (Trim(situacao->Text()).empty()) return;
    // Searches directly because Descreve has no parameter for an extra condition.
    const Variant nome = BuscaValorCampo(
        "VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS",
        Variant(Trim(item()->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString())),
        "OPERACAO = 'E'");
    Define(*item(), "DESCRICAO_SITUACAO_PIS_COFINS", nome.IsNull() ? Variant("") : nome);
    // Comes last and only for a code that is not blank, so the form's rules run on a row that
    // already has its new description.
    habilita();
  };
  // Copied into a string because the handlers run long after this function has returned. The rate
  // and target names are literals, which last as long as the program, so their pointers can be
  // captured as they are.
  const std::string total = campoTotal;
  auto valor = [item, total](const char* aliquota, const char* destino) {
    // Total times rate over 100, without rounding: a total of 1000 at a rate of 1.5 gives 15.
    return [item, total, aliquota, destino](TObject*) {
      Define(*item(), destino,
             Variant(NumeroCampo(item(), total.c_str()) * NumeroCampo(item(), aliquota) / 100));
    };
  };
  aliquotaPis->OnExit = valor("ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
  aliquotaCofins->OnExit = valor("ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
}

void HabilitaPisCofins(TDataSet& item, std::initializer_list<TDBEdit*> edits,
                       bool zeraCreditoPresumido) {
  const bool isenta = TipoNotaAcerto(kSqlTipoSituacaoPis, item, "SITUACAO_TRIBUTARIA_PIS") == 2;
  if (isenta) {
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                          "VALOR_COFINS_NFE"})
      Define(item, c, Variant(0));
    if (zeraCreditoPresumido) Define(item, "CRED_PRESUMIDO_PISCOFINS", Variant(0));
  }
  // Works in both directions: going from a kind 2 situation to another one enables the edits
  // again, while the zeroed rates and values stay until they are typed or calculated anew.
  for (TDBEdit* e : edits) e->SetEnabled(!isenta);
}

}  // namespace vorta::ItemNotaAcerto

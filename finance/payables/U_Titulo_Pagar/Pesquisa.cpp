// Which titles the list holds: the criterion blocks switched before every
// open from the parameters a caller sets (company, key, the three states,
// the electronic-payment answer) and the user's rights, and the search the
// detail re-runs after generating instalments.
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The column is read as a number: only a non-zero value lets the user see titles created by
// others, as RestringeUsuarioCriacao tests it.
constexpr const char* kSqlVisualizaTitulos = R"sql(
SELECT /*PRG #4043*/ VISUALIZAR_TITULO_PAGAR FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME
)sql";

// Q_TituloPagarBeforeOpen switches all of these off before choosing again. A block missing from
// this list would stay on from one open to the next.
const std::vector<std::string> kTodosBlocos = {
    "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04",
    "CRITERIO-05", "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09",
    "CRITERIO-10", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
    "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};

// The parameter each search field fills, and how its text converts.
enum class TConversao { Texto, Numero, Data };
struct TCampoPesquisa {
  const char* Parametro;
  TConversao Conversao;
};
// The position is the search combo's item index and also the number of the block: item 6 fills
// DATA_EMISSAO and switches CRITERIO-06. The combo, this table and the blocks in the SQL must keep
// the same order.
constexpr TCampoPesquisa kCamposPesquisa[] = {
    {"NUMERO_TITULO", TConversao::Texto},     {"CHAVE", TConversao::Numero},
    {"CODIGO_ESPECIE", TConversao::Texto},    {"NUMERO_TITULO_BANCO", TConversao::Texto},
    {"FAVORECIDO", TConversao::Texto},        {"NOME_FANTASIA", TConversao::Texto},
    {"DATA_EMISSAO", TConversao::Data},       {"DATA_VENCIMENTO", TConversao::Data},
    {"DATA_BAIXA", TConversao::Data},         {"VALOR", TConversao::Numero},
    {"CODIGO_FORNECEDOR", TConversao::Texto},
};

// A parameter that the SQL lacks and one that is null both give an empty string.
std::string Parametro(TQuery* q, const char* nome) {
  TParam* p = q->Params.FindParam(nome);
  return p && !p->Value().IsNull() ? p->Value().AsString() : std::string();
}

}  // namespace

// Restriction is the default: a user with no employee row, a null right or a zero right is limited
// by CRITERIO-U.
bool TF_Titulo_Pagar::RestringeUsuarioCriacao() {
  auto q = AbreQuery(kSqlVisualizaTitulos, {{"USERNAME", Variant(Trim(UsuarioAtual()))}});
  return q->IsEmpty() || q->Fields(0)->IsNull() || q->Fields(0)->AsFloat() == 0;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TDataSet&) {
  TQuery* q = Q_TituloPagar;
  // The values are saved before the blocks change the SQL and put back afterwards, so what the
  // caller set survives. Each later change to the SQL is followed by the same restore.
  const std::vector<TParameterValue> valores = GuardaParametros(*q);
  auto ativa = [q](const std::vector<std::string>& blocos, bool liga) {
    AtivaCriterio(q, blocos, liga);
  };
  // 1.
  ativa(kTodosBlocos, false);
  RestauraParametros(*q, valores);
  // 2.
  q->ParamByName("HOJE").SetValue(Variant(DateOf(DataHoraServidor())));
  q->ParamByName("USUARIO").SetAsString(Trim(UsuarioAtual()));
  // 3.
  std::vector<std::string> ligar;
  // CRITERIO-U depends on the user's right, while CRITERIO-U2 goes on at each open.
  if (RestringeUsuarioCriacao()) ligar.push_back("CRITERIO-U");
  ligar.push_back("CRITERIO-U2");
  if (ValorOuZero(q->ParamByName("EMPRESA").Value()) != 0) ligar.push_back("CRITERIO-E");
  if (ValorOuZero(q->ParamByName("RETORNO_PAGFOR").Value()) == 1) ligar.push_back("CRITERIO-R");
  // 4. The key, once given, is the whole criterion.
  if (ValorOuZero(q->ParamByName("CHAVE").Value()) != 0) {
    ligar.push_back("CRITERIO-01");
  } else {
    // The three flags are joined in the order open, settled, overdue: with only the open and
    // overdue boxes ticked, B_PesquisaClick leads to "SNS".
    const std::vector<std::string> estados = CriteriosDosEstados(
        Parametro(q, "ABERTO") + Parametro(q, "LIQUIDADO") + Parametro(q, "VENCIDO"));
    ligar.insert(ligar.end(), estados.begin(), estados.end());
  }
  // 5. The search, whose value the field's parameter takes after the blocks.
  const std::string texto = Word_Search->Text();
  int campo = -1;
  if (!texto.empty()) {
    // With nothing selected in the combo the search falls on item 0, NUMERO_TITULO. Item 1 gives
    // CRITERIO-01, the block the key uses too, but the state blocks stay on because CHAVE was
    // still zero when they were chosen.
    campo = ComboBox1->ItemIndex() < 0 ? 0 : ComboBox1->ItemIndex();
    ligar.push_back("CRITERIO-" + FormatFloat("00", campo));
  }
  // Taken again here so that HOJE and USUARIO, set above, are among the restored values.
  const std::vector<TParameterValue> antes = GuardaParametros(*q);
  ativa(ligar, true);
  RestauraParametros(*q, antes);
  if (campo < 0) return;
  const std::string bloco = "CRITERIO-" + FormatFloat("00", campo);
  AjustaOperadorPesquisa(bloco);
  // The operator change assigns the SQL text anew, so the values go back once more before the
  // search value is written.
  RestauraParametros(*q, antes);
  std::string valor = texto;
  // Item 0 searches in upper case, item 1 in lower case, and another choice leaves the text as
  // typed. The operator shapes the value only after that.
  if (RG_Caixa->ItemIndex() == 0)
    valor = UpperCase(valor);
  else if (RG_Caixa->ItemIndex() == 1)
    valor = LowerCase(valor);
  valor = Trim(valor);
  valor = ValorDoOperador(ComboBox2->Text(), valor);
  const TCampoPesquisa& alvo = kCamposPesquisa[campo];
  TParam& p = q->ParamByName(alvo.Parametro);
  switch (alvo.Conversao) {
    case TConversao::Texto:
      p.SetAsString(valor);
      break;
    case TConversao::Numero:
      p.SetValue(Variant(StrToFloat(valor)));
      break;
    case TConversao::Data:
      p.SetValue(Variant(StrToDate(valor)));
      break;
  }
}

// The "=" is overwritten in the query's own text. B_PesquisaClick loads sql_titulo_pagar afresh
// before it opens, which brings the "=" back for the next operator.
void TF_Titulo_Pagar::AjustaOperadorPesquisa(const std::string& Bloco) {
  const std::string novo = OperadorSQL(ComboBox2->Text());
  std::vector<std::string> linhas = Q_TituloPagar->SQL.Items();
  for (std::string& linha : linhas)
    if (linha.find(Bloco + "(I)") != std::string::npos) linha = SubstituiTexto(linha, "=", novo);
  Q_TituloPagar->SQL.Assign(linhas);
}

void TF_Titulo_Pagar::B_PesquisaClick(TObject*) {
  TCursorTemporario espera;
  TQuery* q = Q_TituloPagar;
  q->Close();
  q->SQL.SetText(sql_titulo_pagar);
  // Zero leaves CRITERIO-E off, so without a company row the list is not narrowed to one company.
  Variant empresa = Variant(0);
  if (Q_Empresa->Active()) {
    // With no company picked in the combo, the current row of Q_Empresa decides.
    if (!Combo_Empresa->KeyValue().IsNull())
      Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    if (!Q_Empresa->IsEmpty()) empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
  }
  q->ParamByName("EMPRESA").SetValue(empresa);
  q->ParamByName("USUARIO").SetAsString(Trim(UsuarioAtual()));
  // A key left by an earlier caller would take the place of the three state filters, so the button
  // clears it.
  q->ParamByName("CHAVE").SetValue(Variant(0));
  q->ParamByName("ABERTO").SetAsString(CkbAbertos->Checked() ? "S" : "N");
  q->ParamByName("LIQUIDADO").SetAsString(CkbLiquidados->Checked() ? "S" : "N");
  q->ParamByName("VENCIDO").SetAsString(CkbVencidos->Checked() ? "S" : "N");
  q->ParamByName("RETORNO_PAGFOR").SetValue(Variant(CkbPagFor->Checked() ? 1 : 0));
  q->Open();
}

}  // namespace vorta

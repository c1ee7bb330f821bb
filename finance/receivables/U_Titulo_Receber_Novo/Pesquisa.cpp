// Which titles the list holds: the criterion blocks switched before every
// open from the parameters a caller sets (company, key, the three states)
// and the user's right to see every title, and the search of the panel.
#include <string>
#include <vector>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// Here user is the login of the database session, so the answer follows the connection and not the
// name that UsuarioAtual() gives.
constexpr const char* kSqlVisualizaTitulos = R"sql(
SELECT visualizar_titulo_receber FROM vorta_rh.funcionario WHERE username = trim(user)
)sql";

// Every block that Q_Titulo_ReceberBeforeOpen may switch on has to be listed here, because this
// list is what it switches off first. A block left out would stay on from one open to the next.
const std::vector<std::string> kTodosBlocos = {
    "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04",
    "CRITERIO-05", "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09",
    "CRITERIO-10", "CRITERIO-11", "CRITERIO-12", "CRITERIO-13", "CRITERIO-14",
    "CRITERIO-15", "CRITERIO-16", "CRITERIO-17", "CRITERIO-A",  "CRITERIO-B",
    "CRITERIO-C",  "CRITERIO-D",  "CRITERIO-U",  "CRITERIO-E",  "CRITERIO-F"};

// The parameter each search field fills, and how its text converts: a
// number or date that is no number or date is a conversion error, but the
// borderô and the sales order search for 0.
enum class TConversao { Texto, Numero, NumeroOuZero, Data };
struct TCampoPesquisa {
  const char* Parametro;
  TConversao Conversao;
};
// The order is a contract: a row's position is the item index in ComboBox1 and also the number of
// its criterion block. DATA_EMISSAO is row 7, so it goes with CRITERIO-07. The 18 rows match
// CRITERIO-00 to CRITERIO-17, and a new field has to be added at the same place in all three.
constexpr TCampoPesquisa kCamposPesquisa[] = {
    {"NUMERO_TITULO", TConversao::Texto},  {"CHAVE", TConversao::Numero},
    {"CODIGO_ESPECIE", TConversao::Texto}, {"NUMERO_TITULO_BANCO", TConversao::Texto},
    {"FAVORECIDO", TConversao::Texto},     {"NOME_FANTAZIA", TConversao::Texto},
    {"nota_saida", TConversao::Numero},    {"DATA_EMISSAO", TConversao::Data},
    {"DATA_VENCIMENTO", TConversao::Data}, {"DATA_VENCIMENTO_ORIGINAL", TConversao::Data},
    {"DATA_BAIXA", TConversao::Data},      {"VALOR", TConversao::Numero},
    {"AGENTE", TConversao::Texto},         {"EMPENHO", TConversao::Texto},
    {"BORDERO", TConversao::NumeroOuZero}, {"CODIGO_CLIENTE", TConversao::Texto},
    {"NUMERO_INVOICE", TConversao::Texto}, {"NUMERO_ORDEM_VENDA", TConversao::NumeroOuZero},
};

// A parameter that is absent and one that is null both give empty text, so the caller can join the
// results without testing them.
std::string Parametro(TQuery* q, const char* nome) {
  TParam* p = q->Params.FindParam(nome);
  return p && !p->Value().IsNull() ? p->Value().AsString() : std::string();
}

}  // namespace

std::vector<std::string> OperadoresDoCampo(int Campo) {
  const int n = static_cast<int>(std::size(kCamposPesquisa));
  // An index outside the table, such as the -1 of a combo with nothing selected, falls through to
  // the six plain comparisons. Field 0 is text and gets nine operators; field 1, the key, gets
  // six.
  if (Campo >= 0 && Campo < n && kCamposPesquisa[Campo].Conversao == TConversao::Texto)
    return {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
  return {"=", "<", "<=", ">", ">=", "<>"};
}

void TF_Titulo_Receber_Novo::CarregaOperadores() {
  ComboBox2->Items.Clear();
  for (const std::string& o : OperadoresDoCampo(ComboBox1->ItemIndex())) ComboBox2->Items.Add(o);
  // Refilling drops the operator chosen before, so "Contendo" cannot remain when the field changes
  // to a date. The first item becomes the choice: "Contendo" for text, "=" for the others.
  ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Receber_Novo::ComboBox1Change(TObject*) { CarregaOperadores(); }

bool TF_Titulo_Receber_Novo::RestringeUsuarioCriacao() {
  auto q = AbreQuery(kSqlVisualizaTitulos);
  // The user is restricted unless a row is found with a value other than zero; a user with no row
  // in the table sees the restricted list.
  return q->IsEmpty() || ValorOuZero(q->Fields(0)->Value()) == 0;
}

// Works line by line: the "==" placeholder is replaced only on lines that also contain Bloco, so a
// block's name and its placeholder must share a line. The replacement uses up the placeholder, and
// a different operator can be written only after the SQL text is loaded afresh.
void TF_Titulo_Receber_Novo::EscreveOperador(const std::string& Bloco,
                                             const std::string& Operador) {
  const std::string novo = OperadorSQL(Operador);
  std::vector<std::string> linhas = Q_Titulo_Receber->SQL.Items();
  for (std::string& linha : linhas)
    if (linha.find(Bloco) != std::string::npos) linha = SubstituiTexto(linha, "==", novo);
  Q_Titulo_Receber->SQL.Assign(linhas);
}

// Runs inside each Open of the list, so callers only set parameters and open. The blocks are
// chosen first, then the operators are written, and the searched value goes in last. A conversion
// error in that last step leaves the method as an exception.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(TDataSet&) {
  TQuery* q = Q_Titulo_Receber;
  // The values the caller set are kept across the rewriting of the SQL, since the steps below read
  // them to choose the blocks.
  const std::vector<TParameterValue> valores = GuardaParametros(*q);
  // 1.
  AtivaCriterio(q, kTodosBlocos, false);
  RestauraParametros(*q, valores);
  // 2.
  q->ParamByName("HOJE").SetValue(Variant(DateOf(DataHoraServidor())));
  q->ParamByName("USUARIO").SetAsString(Trim(UsuarioAtual()));
  // 3. and 4.
  std::vector<std::string> ligar;
  if (RestringeUsuarioCriacao()) ligar.push_back("CRITERIO-U");
  // Company 0 stands for no company filter: the block stays off and titles of all companies can
  // appear.
  if (ValorOuZero(q->ParamByName("EMPRESA").Value()) != 0) ligar.push_back("CRITERIO-E");
  // 5. A key, once given, is the whole criterion, whatever the states say.
  const bool porChave = ValorOuZero(q->ParamByName("CHAVE").Value()) != 0;
  // With CHAVE = 1234 only CRITERIO-01 is added to the user and company blocks; the states and the
  // text typed in the panel are both passed over.
  if (porChave) {
    ligar.push_back("CRITERIO-01");
  } else {
    // 6.
    const std::vector<std::string> estados = CriteriosDosEstados(
        Parametro(q, "ABERTO") + Parametro(q, "LIQUIDADO") + Parametro(q, "VENCIDO"));
    ligar.insert(ligar.end(), estados.begin(), estados.end());
  }
  // 7. and 8.
  const std::string texto = Word_Search->Text();
  int campo = -1;
  if (!porChave && !texto.empty()) {
    // With no field selected the search falls back to field 0, the title number.
    campo = ComboBox1->ItemIndex() < 0 ? 0 : ComboBox1->ItemIndex();
    ligar.push_back("CRITERIO-" + FormatFloat("00", campo));
  }
  // Saved a second time because HOJE and USUARIO were filled after the first copy.
  const std::vector<TParameterValue> antes = GuardaParametros(*q);
  AtivaCriterio(q, ligar, true);
  if (porChave) EscreveOperador("CRITERIO-01", "=");
  // The chosen operator has to be written before the general replacement below, which would
  // otherwise have turned this block's placeholder into "=" already.
  if (campo >= 0) EscreveOperador("CRITERIO-" + FormatFloat("00", campo), ComboBox2->Text());
  // A block written "==" and left off would not parse once switched on by a
  // later search: every remaining placeholder becomes "=".
  EscreveOperador("==", "=");
  // Must come before the search value is set, or the restore would put the old value back over it.
  RestauraParametros(*q, antes);
  if (campo < 0) return;
  // 9.
  std::string valor = texto;
  if (RadioMaiuscula->Checked())
    valor = UpperCase(valor);
  else if (RadioMinuscula->Checked())
    valor = LowerCase(valor);
  valor = Trim(valor);
  valor = ValorDoOperador(ComboBox2->Text(), valor);
  // 10.
  const TCampoPesquisa& alvo = kCamposPesquisa[campo];
  TParam& p = q->ParamByName(alvo.Parametro);
  switch (alvo.Conversao) {
    case TConversao::Texto:
      p.SetAsString(valor);
      break;
    case TConversao::Numero:
      p.SetValue(Variant(StrToFloat(valor)));
      break;
    case TConversao::NumeroOuZero:
      p.SetValue(Variant(StrToFloatDef(valor, 0)));
      break;
    case TConversao::Data:
      p.SetValue(Variant(StrToDate(valor)));
      break;
  }
}

// A field that is absent or is not a float makes the cast give null and is skipped, so the names
// here need not all be in the query.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(TDataSet& DataSet) {
  for (const char* campo :
       {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
        "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO",
        "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR",
        "VALOR_ABERTO_DOLAR"})
    if (auto* f = dynamic_cast<TFloatField*>(DataSet.FindField(campo))) f->DisplayFormat = ",0.00";
  // Rates and daily interest need four decimals: 0.0333 would show as 0.03 with the format above.
  for (const char* campo :
       {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (auto* f = dynamic_cast<TFloatField*>(DataSet.FindField(campo)))
      f->DisplayFormat = ",0.0000";
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(TObject*) {
  TCursorTemporario espera;
  vSelecao = false;
  TQuery* q = Q_Titulo_Receber;
  q->Close();
  // Brings back the text with its "==" placeholders, so that the operator selected now can be
  // written in place of the one from the previous search.
  q->SQL.SetText(sql_anterior);
  const Variant empresa = DBLookupComboBox1->KeyValue();
  q->ParamByName("EMPRESA").SetValue(Variant(ValorOuZero(empresa)));
  // A panel search by key leaves its number in CHAVE. Without this reset the next search could be
  // taken for an open by key and ignore the states and the typed text.
  q->ParamByName("CHAVE").SetValue(Variant(0));
  q->ParamByName("ABERTO").SetAsString(CheckBox1->Checked() ? "S" : "N");
  q->ParamByName("LIQUIDADO").SetAsString(CheckBox2->Checked() ? "S" : "N");
  q->ParamByName("VENCIDO").SetAsString(CheckBox3->Checked() ? "S" : "N");
  q->Open();
}

void TF_Titulo_Receber_Novo::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (Key == VK_F9 && B_Pesquisa->Enabled()) {
    // Clearing the key marks it as used, and the return keeps it from the base. While the search
    // button is disabled, F9 goes to the base like any other key.
    Key = 0;
    B_PesquisaClick(Sender);
    return;
  }
  TF_EntryGrid2::FormKeyDown(Sender, Key, Shift);
}

// Changes only the company; the three state parameters are not touched here, and the criterion
// blocks are chosen again by the open.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(TObject*) {
  TQuery* q = Q_Titulo_Receber;
  q->Close();
  q->ParamByName("EMPRESA").SetValue(Variant(ValorOuZero(DBLookupComboBox1->KeyValue())));
  q->Open();
}

// Keeps at least one state checked. Clearing the last one checks another: CheckBox2 if it was
// CheckBox1, otherwise CheckBox1.
void TF_Titulo_Receber_Novo::CheckBoxClick(TCheckBox* Clicado) {
  if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
  (Clicado == CheckBox1 ? CheckBox2 : CheckBox1)->SetChecked(true);
}

void TF_Titulo_Receber_Novo::FormShow(TObject* Sender) {
  vSelecao = false;
  B_PesquisaClick(Sender);
  TF_EntryGrid2::FormShow(Sender);
  ComboBox1->SetItemIndex(0);
  // Fills the operators for the field just selected by code, without counting on the combo's
  // change event.
  CarregaOperadores();
  consulta = false;
  CALCULO_FATURAMENTO = ValorConfiguracao("CALCULO_FATURAMENTO");
  view_TituloReceberEmpenho->Caption =
      ValorOuZero(ValorConfiguracao("plano_contas_unificado")) == 1 ? "Conta Contábil" : "Empenho";
  WindowState = wsMaximized;
}

}  // namespace vorta

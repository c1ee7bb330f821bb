/*
 * Generates further instalments from the title open in the detail, copying its row and its cost
 * rows inside the database. Showing the form or clicking its radio groups fills the boxes from the
 * title; B_OKClick then reads them once and loops, working out due date, origin, value and number
 * for one instalment before writing it. The due date, the value and the counter carry over from
 * one turn of the loop to the next, so the turns must run in order. The last key written stays in
 * v_new_sequencial for the detail to pick up.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The destructor clears this pointer, while the constructor does not set it.
TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

// The search offers just the companies listed in empresas_permitidas, and the quoted aliases serve
// as the column titles.
constexpr const char* kSqlPesquisaEmpresa = R"sql(
SELECT /*PRG #4044*/ codigo_empresa "Código Empresa", razao_social "Razão Social"
  FROM vorta_fis.empresa
 WHERE codigo_empresa IN (SELECT codigo_empresa FROM vorta.empresas_permitidas)
)sql";

constexpr const char* kSqlRazaoEmpresa = R"sql(
SELECT /*PRG #4044*/ RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The database does the month arithmetic because ADD_MONTHS already deals with short months: 31
// January plus 1 gives the last day of February.
constexpr const char* kSqlSomaMeses = R"sql(
SELECT /*PRG #4044*/ ADD_MONTHS(:DATA, :MESES) VENCIMENTO FROM DUAL
)sql";

// What the note still has to be covered by titles. The sum takes in the source title and the
// instalments already stored, and NVL turns the sum of no rows into 0. A note of 1000.00 with
// titles of 333.33 and 333.33 leaves 333.34.
constexpr const char* kSqlTotalNota = R"sql(
SELECT /*PRG #4044*/ N.VALOR_TOTAL - NVL((SELECT SUM(T.VALOR) FROM VORTA_FIN.TITULO_PAGAR T
                                          WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0) RESTANTE
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Number, company, kind and supplier together identify a title here, so the same number under
// another supplier does not count as a repeat.
constexpr const char* kSqlNumeroExiste = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE FROM VORTA_FIN.TITULO_PAGAR
 WHERE NUMERO_TITULO = :NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// The copy of the source title under its new key, number, due dates, value
// and origin, created by the database user.
constexpr const char* kSqlInsereParcela = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR /*PRG #4044*/
  (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ORIGEM,
   CODIGO_USUARIO, USUARIO_CRIACAO, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, SITUACAO_APROVACAO, DATA_CRIACAO,
   CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO,
   SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,
   CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA,
   ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR,
   DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,
   DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA,
   FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO)
SELECT :NOVO_SEQUENCIAL, :NUMERO_TITULO, :VENCIMENTO, :VENCIMENTO, :VALOR, :ORIGEM,
       UID, USER, NVL(:DATA_EMISSAO, T.DATA_EMISSAO), NVL(:CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA_LOCAL),
       'N', SYSDATE,
       T.CODIGO_EMPENHO, T.CODIGO_FORNECEDOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.TIPO_DESCONTO,
       T.DATA_DESCONTO, T.SEQUENCIAL_ESPECIE_TITULO, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA,
       T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_OBJETO_CUSTO, T.CODIGO_BANCO, T.DESCONTO_DIARIO,
       T.SEQUENCIAL_NOTA_ENTRADA, T.JUROS_MULTA, T.JUROS_MORA, T.ID_CONTRATO, T.VALOR_JUROS,
       T.OBSERVACAO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE, T.CODIGO_AGENCIA_FORNECEDOR,
       T.DIGITO_AGENCIA_FORNECEDOR, T.CODIGO_BANCO_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR,
       T.DIGITO_CONTA_FORNECEDOR, T.TIPO_DOCUMENTO, T.FINALIDADE_DOC, T.TIPO_CONTA, T.INSTRUCAO,
       T.CARTEIRA, T.FATOR_VENCIMENTO, T.DIGITO_CODIGO_BARRA, T.NOSSO_NUMERO
  FROM VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_ORIGEM
)sql";

// The order matters: CopiaCustoParcela puts the rounding difference on the last row, and sorting
// by key makes that the same row for each instalment.
constexpr const char* kSqlCustosDoTitulo = R"sql(
SELECT /*PRG #4044*/ CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM, ID_HISTORICO
  FROM VORTA_FIN.CUSTO_TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY ID_CUSTO_TITULO_PAGAR
)sql";

constexpr const char* kSqlQuantidadeCustos = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE FROM VORTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The values are bound one by one and not selected from the source rows, because the last row's
// value is worked out in the program.
constexpr const char* kSqlInsereCustoParcela = R"sql(
INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR /*PRG #4044*/
  (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM, ID_HISTORICO)
VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :ORIGEM, :ID_HISTORICO)
)sql";

// Accepts plain digits only, so a sign, a letter or an empty text gives false and leaves valor
// untouched. The limit of 9 digits keeps the largest number, 999999999, within an int, so
// std::stoi cannot overflow.
bool Inteiro(const std::string& texto, int& valor) {
  const std::string t = Trim(texto);
  if (t.empty() || t.size() > 9) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  valor = std::stoi(t);
  return true;
}

}  // namespace

// Splits at the first two separators; a further one stays in the suffix. "NF123-1/3" is first read
// as "NF123-1-3" and gives "NF123", "1" and "3".
TNumeroParcela DecompoeNumeroParcela(const std::string& NumeroTitulo) {
  std::string n = NumeroTitulo;
  for (char& c : n)
    if (c == '/') c = '-';
  TNumeroParcela r;
  const size_t primeiro = n.find('-');
  if (primeiro == std::string::npos) {
    r.Parcela = n;
  } else {
    r.Prefixo = n.substr(0, primeiro);
    const size_t segundo = n.find('-', primeiro + 1);
    if (segundo == std::string::npos) {
      r.Parcela = n.substr(primeiro + 1);
    } else {
      r.Parcela = n.substr(primeiro + 1, segundo - primeiro - 1);
      r.Sufixo = n.substr(segundo + 1);
      r.TemSufixo = true;
    }
  }
  // An empty instalment part counts as the first one, so "NF123-" is followed by number 2.
  if (r.Parcela.empty()) r.Parcela = "1";
  return r;
}

// Always writes "-" before the instalment and "/" before the suffix, whatever separators the
// source number had: "NF123/1/3" with counter 2 becomes "NF123-2/3". An empty suffix is dropped
// together with its separator.
std::string TNumeroParcela::Numero(int Contador) const {
  std::string n = Prefixo + "-" + std::to_string(Contador);
  if (TemSufixo && !Sufixo.empty()) n += "/" + Sufixo;
  return n;
}

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Gerar Parcelas Contas Pagar";
  // The cast gives null when the owner is not a title detail. The methods that fill the boxes test
  // for that, but generating instalments requires the detail as owner.
  detalhe_ = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(owner);
  B_OK = BotaoPlano(this, ToolBar1, "B_OK", "&OK", &TF_GerarParcelasContasPagar::B_OKClick);
  B_OK->Hint = "Grava e fecha a tela";
  B_OK->ShowHint = true;
  lblParcelas = Rotulo(this, "lblParcelas", this, "Parcelas");
  Edit_Parcelas = make<TEdit>(this, "Edit_Parcelas", this);
  Edit_Parcelas->OnExit = [this](TObject* s) { Edit_ParcelasExit(s); };
  Rotulo(this, "lblTituloValorParcela", this, "Valor Parcela");
  lblValorParcela = Rotulo(this, "lblValorParcela", this, "");
  RG_Vencimento = make<TRadioGroup>(this, "RG_Vencimento", this);
  RG_Vencimento->Caption = "Vencimento";
  for (const char* item : {"Data Fixa", "Dia Fixo", "Projeção Dias"})
    RG_Vencimento->Items.Add(item);
  RG_Vencimento->OnClick = [this](TObject* s) { RG_VencimentoClick(s); };
  lblPrimeiroVencimento = Rotulo(this, "lblPrimeiroVencimento", this, "Primeiro Vencimento");
  Edit_PrimeiroVencimento = make<TcxDateEdit>(this, "Edit_PrimeiroVencimento", this);
  lblDias = Rotulo(this, "lblDias", this, "Dias");
  Edit_Dias = make<TEdit>(this, "Edit_Dias", this);
  // The interval proposed for "Projeção Dias"; FormShow does not reset it, so a value typed
  // earlier remains.
  Edit_Dias->SetText("30");
  lblDia = Rotulo(this, "lblDia", this, "Dia");
  Edit_Dia = make<TNumEdit>(this, "Edit_Dia", this);
  Edit_Dia->Decimals = 0;
  RG_Origem = make<TRadioGroup>(this, "RG_Origem", this);
  RG_Origem->Caption = "Origem";
  RG_Origem->Items.Add("Manter  Origem");
  RG_Origem->Items.Add("Previsão");
  RG_Origem->OnClick = [this](TObject* s) { RG_OrigemClick(s); };
  Panel_Local = Painel(this, "Panel_Local", this);
  Rotulo(this, "lblLocal", Panel_Local, "Local");
  Edit_Local = make<TEdit>(this, "Edit_Local", Panel_Local);
  b_Local = Botao(this, "b_Local", Panel_Local, "", "Pesquisa");
  LigaF3(Edit_Local, b_Local);
  b_Local->OnClick = [this](TObject* s) { b_LocalClick(s); };
  Edit_Local->OnExit = [this](TObject* s) { Edit_LocalExit(s); };
  lblRazaoLocal = Rotulo(this, "lblRazaoLocal", Panel_Local, "");
  Rotulo(this, "lblEmissao", Panel_Local, "Emissão");
  Edit_Emissao = make<TcxDateEdit>(this, "Edit_Emissao", Panel_Local);
  lblValorContrato = Rotulo(this, "lblValorContrato", this, "Valor Contrato");
  lblValorTotalParcela = Rotulo(this, "lblValorTotalParcela", this, "Valor Total Parcela");
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
  // Only the registered instance clears the pointer, so destroying another one leaves it valid.
  if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

// The contract flag lives on the list that owns the detail, so the whole chain is tested before it
// is read.
bool TF_GerarParcelasContasPagar::Contrato() const {
  return detalhe_ && detalhe_->Lista() && detalhe_->Lista()->v_CadastroContrato;
}

double TF_GerarParcelasContasPagar::ValorContrato() const {
  return Contrato() ? detalhe_->Lista()->v_ValorContrato : 0;
}

void TF_GerarParcelasContasPagar::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // A contract's quotient shows as the whole number of instalments.
  Edit_Parcelas->SetText(FormatFloat("####", TextoParaValor(Edit_Parcelas->Text(), 0)));
  // Each showing starts with no key written, so a key from an earlier run is not mistaken for one
  // of this run.
  v_new_sequencial = 0;
  RG_Origem->SetItemIndex(0);
  Panel_Local->SetVisible(false);
  // Called directly so that the visible boxes and the proposed date match the current mode even
  // when nobody clicks the group. The mode itself is not changed here.
  RG_VencimentoClick(RG_Vencimento);
}

// Zero can stand for "nothing typed" because B_OKClick refuses days outside 1 to 31 when the box
// has text.
int TF_GerarParcelasContasPagar::DiaFixo() const {
  return Trim(Edit_Dia->Text()).empty() ? 0 : static_cast<int>(std::lround(Edit_Dia->Value()));
}

// The date box is read even while it is hidden, so in the other two modes the text it holds is
// still the starting date. Text that is no date falls back to the title's original due date, and
// without a detail the result is an empty date.
TDateTime TF_GerarParcelasContasPagar::PrimeiroVencimento() const {
  TDateTime primeiro;
  if (TryStrToDate(Trim(Edit_PrimeiroVencimento->Text()), primeiro)) return primeiro;
  return detalhe_ ? detalhe_->Titulo()->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime()
                  : TDateTime();
}

// The item indexes 0, 1 and 2 follow the order in which the constructor adds the choices, and
// Vencimento switches on the same numbers.
void TF_GerarParcelasContasPagar::RG_VencimentoClick(TObject*) {
  const int modo = RG_Vencimento->ItemIndex();
  lblPrimeiroVencimento->SetVisible(modo == 0);
  Edit_PrimeiroVencimento->SetVisible(modo == 0);
  lblDia->SetVisible(modo == 1);
  Edit_Dia->SetVisible(modo == 1);
  lblDias->SetVisible(modo == 2);
  Edit_Dias->SetVisible(modo == 2);
  // Returning to "Data Fixa" writes the title's original due date over whatever was typed in the
  // box.
  if (modo == 0 && detalhe_) {
    const Variant original = detalhe_->Titulo()->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value();
    Edit_PrimeiroVencimento->SetText(original.IsNull() ? "" : DateToStr(original.AsDateTime()));
  }
  // The day proposed is the first due date's.
  if (modo == 1 && detalhe_ &&
      !detalhe_->Titulo()->FieldByName("DATA_VENCIMENTO_ORIGINAL")->IsNull()) {
    uint16_t ano, mes, dia;
    DecodeDate(PrimeiroVencimento(), ano, mes, dia);
    Edit_Dia->SetValue(dia);
  }
}

// Choosing "Previsão" reloads company and issue date from the title each time, replacing earlier
// typing. "Manter  Origem" only hides the panel, and B_OKClick then ignores its boxes.
void TF_GerarParcelasContasPagar::RG_OrigemClick(TObject*) {
  const bool previsao = RG_Origem->ItemIndex() == 1;
  Panel_Local->SetVisible(previsao);
  if (!previsao || !detalhe_) return;
  TQuery* t = detalhe_->Titulo();
  Edit_Local->SetText(t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsString());
  // Run by hand to refresh the company name, since the code was put in the box without the user
  // leaving it.
  Edit_LocalExit(Edit_Local);
  const Variant emissao = t->FieldByName("DATA_EMISSAO")->Value();
  Edit_Emissao->SetText(emissao.IsNull() ? "" : DateToStr(emissao.AsDateTime()));
}

void TF_GerarParcelasContasPagar::b_LocalClick(TObject*) {
  const Variant codigo = PesquisaLista(kSqlPesquisaEmpresa, 1);
  if (codigo.IsNull()) return;
  Edit_Local->SetText(codigo.AsString());
  Edit_LocalExit(Edit_Local);
}

// An empty box or a zero clears the name without a query, and a code that finds no company shows
// an empty name.
void TF_GerarParcelasContasPagar::Edit_LocalExit(TObject*) {
  const double codigo = ValorDigitadoNaCaixa(Edit_Local, 0);
  if (codigo == 0) {
    lblRazaoLocal->Caption = "";
    return;
  }
  auto q = AbreQuery(kSqlRazaoEmpresa, {{"CODIGO_EMPRESA", Variant(codigo)}});
  lblRazaoLocal->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
}

void TF_GerarParcelasContasPagar::Edit_ParcelasExit(TObject*) {
  if (Trim(Edit_Parcelas->Text()).empty())
    Recusa("Digite a quantidade de parcelas !", mtError, Edit_Parcelas);
}

// Works out the due date of instalment i. "Dia Fixo" counts from primeiro, "Projeção Dias" counts
// from anterior, and "Data Fixa" gives every instalment the same date.
TDateTime TF_GerarParcelasContasPagar::Vencimento(int i, TDateTime anterior, TDateTime primeiro,
                                                  double dias) const {
  switch (RG_Vencimento->ItemIndex()) {
    case 1: {
      // The same day of the month as the first due date (its month's end
      // kept), unless another day is typed: then that day of each month,
      // or the month's last day when the month is shorter.
      auto q = AbreQuery(kSqlSomaMeses, {{"DATA", Variant(primeiro)}, {"MESES", Variant(i)}});
      // Months are added to the first date and not to the previous instalment, so a short month
      // does not shift the later ones: 30 January gives 28 February in a common year and then 30
      // March.
      const TDateTime mes = q->Fields(0)->AsDateTime();
      uint16_t ano, m, dia, diaPrimeiro;
      DecodeDate(primeiro, ano, m, diaPrimeiro);
      const int fixo = DiaFixo();
      // The database result already falls on the wanted day here. Otherwise only its year and
      // month are used below.
      if (fixo == 0 || fixo == diaPrimeiro) return mes;
      DecodeDate(mes, ano, m, dia);
      // With day 30 typed and a first date of 15 January, the first two instalments fall on 28
      // February, in a common year, and 30 March.
      return EncodeDate(ano, m, std::min(fixo, DaysInMonth(ano, m)));
    }
    case 2:
      // The steps add up because B_OKClick passes the previous result back in: 10 January with 30
      // days gives 9 February, then 11 March in a common year.
      return TDateTime(anterior.Value + dias);
    default:
      return primeiro;
  }
}

void TF_GerarParcelasContasPagar::B_OKClick(TObject*) {
  // 1.
  if (Trim(Edit_Parcelas->Text()).empty())
    Recusa("Digite a quantidade de parcelas !", mtError, Edit_Parcelas);
  if (RG_Vencimento->ItemIndex() == 1 && !Trim(Edit_Dia->Text()).empty() &&
      (DiaFixo() < 1 || DiaFixo() > 31))
    Recusa("Informe um dia do mês entre 1 e 31 !", mtError, Edit_Dia);
  // The typed numbers are read before anything is asked or stored: one that
  // is no number is refused on its box.
  const int n = static_cast<int>(ValorDigitadoNaCaixa(Edit_Parcelas, 0));
  // The interval is read only in the mode that uses it, so text left in the hidden box cannot stop
  // the other modes.
  const double dias = RG_Vencimento->ItemIndex() == 2 ? ValorDigitadoNaCaixa(Edit_Dias, 0) : 0;
  // Null makes the NVL in kSqlInsereParcela keep the source title's company; the issue date works
  // the same way.
  const Variant localDigitado = RG_Origem->ItemIndex() == 1 && Panel_Local->Visible()
                                    ? Variant(ValorDigitadoNaCaixa(Edit_Local, 0))
                                    : Variant();
  // For a contract the typed quantity includes the source title, so 3 writes 2 new rows. For a
  // plain title it counts new rows only, so 3 writes 3.
  const int k = Contrato() ? 1 : 0;
  int contador = k;
  // 2.
  if (MessageDlg("Confirma a criação das parcelas?", mtConfirmation, mbYesNo) != mrYes) return;
  // A title still being edited and not settled is saved first, because the copies are selected
  // from the stored row by its key and would miss unsaved changes.
  TQuery* t = detalhe_->Titulo();
  // 3.
  if (detalhe_->AtivaOuDesativa && t->FieldByName("DATA_BAIXA")->IsNull() && t->Editing())
    detalhe_->Grava();
  // 4.
  double v = ValorOuZero(t->FieldByName("VALOR")->Value());
  // What equal instalments leave of the contract value, used only for contracts. A value of
  // 1000.00 in 3 instalments of 333.33 leaves 0.01.
  const double d = ValorContrato() - n * v;
  // Key, number parts and first date are taken once before the loop, so each instalment derives
  // from the same source title.
  const Variant origemTitulo = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  const TNumeroParcela numero = DecompoeNumeroParcela(t->FieldByName("NUMERO_TITULO")->AsString());
  const TDateTime primeiro = PrimeiroVencimento();
  TDateTime vencimento = primeiro;
  // 5.
  for (int i = 1; i <= n - k; ++i) {
    vencimento = Vencimento(i, vencimento, primeiro, dias);
    const bool previsao = RG_Origem->ItemIndex() == 1;
    const std::string origem = previsao ? "P" : t->FieldByName("ORIGEM")->AsString();
    // Runs before each instalment is written, so whatever stops it also stops the instalments that
    // would follow.
    detalhe_->Verifica_Rateio();
    Variant local, emissao;
    if (previsao && Panel_Local->Visible()) {
      if (Trim(Edit_Local->Text()).empty())
        Recusa("É necessário informar a Empresa Local!  ", mtError, Edit_Local);
      TDateTime e;
      if (!TryStrToDate(Trim(Edit_Emissao->Text()), e))
        Recusa("É necessário informar data de Emissão!  ", mtError, Edit_Emissao);
      local = localDigitado;
      emissao = Variant(e);
    }
    // Forecast titles keep the plain value; neither the note's remainder nor the contract
    // difference is applied to them.
    if (origem != "P") {
      // Only a plain title gets here with i equal to n, since a contract's loop ends at n - 1. The
      // last instalment of a note takes what the note has left, and keeps the common value when
      // nothing is left.
      if (i == n && !t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
        auto resto = AbreQuery(
            kSqlTotalNota,
            {{"SEQUENCIAL_NOTA_ENTRADA", t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
        const double r = resto->IsEmpty() ? 0 : ValorOuZero(resto->Fields(0)->Value());
        if (r > 0) {
          v = r;
          lblValorParcela->Caption = FormatFloat("0.00", v);
        }
      }
      // The last contract instalment absorbs the difference: 333.33 plus 0.01 gives 333.34, which
      // closes 1000.00 with the source title and the other instalment.
      if (Contrato() && i == n - k) v += d;
    }
    int parcela = 0;
    // Numbering goes on from the source title: after "NF123-1/3" comes 2. When the instalment part
    // is not a plain number, counting starts at 1 for a plain title and at 2 for a contract, whose
    // source title counts as the first.
    if (i == 1)
      contador = Inteiro(numero.Parcela, parcela) ? parcela + 1 : contador + 1;
    else
      ++contador;
    v_numero_titulo = numero.Numero(contador);
    // Checked for each number just before its insert. A repeat ends the run with a warning and no
    // success message, and the instalments already written remain.
    auto existe = AbreQuery(
        kSqlNumeroExiste,
        {{"NUMERO_TITULO", Variant(v_numero_titulo)},
         {"CODIGO_EMPRESA", t->FieldByName("CODIGO_EMPRESA")->Value()},
         {"SEQUENCIAL_ESPECIE_TITULO", t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()},
         {"CODIGO_FORNECEDOR", t->FieldByName("CODIGO_FORNECEDOR")->Value()}});
    if (ValorOuZero(existe->Fields(0)->Value()) > 0) {
      MessageDlg(
          "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!",
          mtWarning, {mbOK});
      return;
    }
    // The key is drawn only for an instalment that is written: a stop on a
    // number that exists spends none, and leaves the key of the last one
    // written (or none) for the detail to come back to.
    const double novo = ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR");
    try {
      // The instalment and its cost rows stand or fall together, inside a
      // transaction the caller holds when there is one.
      NaTransacao(*t->Database(), [&] {
        ExecutaSQL(kSqlInsereParcela, {{"NOVO_SEQUENCIAL", Variant(novo)},
                                       {"NUMERO_TITULO", Variant(v_numero_titulo)},
                                       {"VENCIMENTO", Variant(vencimento)},
                                       {"VALOR", Variant(v)},
                                       {"ORIGEM", Variant(origem)},
                                       {"DATA_EMISSAO", emissao},
                                       {"CODIGO_EMPRESA_LOCAL", local},
                                       {"SEQUENCIAL_ORIGEM", origemTitulo}});
        CopiaCustoParcela(v, Variant(novo), origemTitulo);
      });
      // Set only after the transaction block has returned, so the detail never receives the key of
      // an instalment that failed.
      v_new_sequencial = novo;
    } catch (...) {
      // A failure clears the key even when earlier instalments were written, and the error goes on
      // to the caller.
      v_new_sequencial = 0;
      throw;
    }
  }
  MessageDlg("Parcelas geradas com sucesso !", mtInformation, {mbOK});
  if (Edit_Parcelas->CanFocus()) Edit_Parcelas->SetFocus();
}

void TF_GerarParcelasContasPagar::CopiaCustoParcela(double ValorParcela, const Variant& NovoTitulo,
                                                    const Variant& TituloOrigem) {
  TDatabase& banco = *detalhe_->Titulo()->Database();
  // When called from B_OKClick this joins the transaction already open there, so a failure here
  // undoes the title row too.
  NaTransacao(banco, [&] {
    // Existing rows on the new title mean its costs are already in place, and copying again would
    // double them.
    if (ValorOuZero(AbreQuery(kSqlQuantidadeCustos, {{"SEQUENCIAL_TITULO_PAGAR", NovoTitulo}})
                        ->Fields(0)
                        ->Value()) > 0)
      return;
    auto custos = AbreQuery(kSqlCustosDoTitulo, {{"SEQUENCIAL_TITULO_PAGAR", TituloOrigem}});
    // The sum is needed before the first insert, so the rows are walked twice. A source title
    // without cost rows leaves both loops with nothing to do.
    double soma = 0;
    for (custos->First(); !custos->Eof(); custos->Next())
      soma += ValorOuZero(custos->FieldByName("VALOR")->Value());
    const int linhas = custos->RecordCount();
    int linha = 0;
    for (custos->First(); !custos->Eof(); custos->Next()) {
      ++linha;
      // Rows before the last keep the source value unchanged. With rows of 60.00 and 40.00 and an
      // instalment of 100.01, the copies are 60.00 and 40.00 + (100.01 - 100.00) = 40.01.
      double valor = ValorOuZero(custos->FieldByName("VALOR")->Value());
      // The last row takes what makes the rows add up to the instalment.
      if (linha == linhas) valor = Arredonda(2, valor + (ValorParcela - soma));
      ExecutaSQL(
          kSqlInsereCustoParcela,
          {{"ID_CUSTO_TITULO_PAGAR", Variant(ProximoSequencial("VORTA_FIN.SQ_CUSTO_TITULO_PAGAR"))},
           {"SEQUENCIAL_TITULO_PAGAR", NovoTitulo},
           {"CODIGO_OBJETO_CUSTO", custos->FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
           {"CODIGO_EMPENHO", custos->FieldByName("CODIGO_EMPENHO")->Value()},
           {"VALOR", Variant(valor)},
           {"ORIGEM", custos->FieldByName("ORIGEM")->Value()},
           {"ID_HISTORICO", custos->FieldByName("ID_HISTORICO")->Value()}});
    }
  });
}

}  // namespace vorta

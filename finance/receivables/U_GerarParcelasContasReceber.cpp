/*
 * Generates further instalments from the title currently open in the receivables list, each a copy
 * at the title's full value and not a share of it. The OK button validates, asks for confirmation,
 * saves pending edits, works out every number and due date in memory, and then inserts the copies
 * in one transaction. It reaches the title through the global F_Titulo_Receber_Novo, so that list
 * must exist while this form is in use. v_new_sequencial reports the outcome: 0 until a run
 * succeeds, then the key of the last instalment made.
 */
#include "finance/receivables/U_GerarParcelasContasReceber.h"

#include <string>
#include <vector>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/DateTime.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;

namespace {

// A company may have no parameter row; numbering then falls back to a hyphen and starts at 1.
constexpr const char* kSqlSeparador = R"sql(
SELECT /*PRG #6085*/ P.SEPARADOR_SUFIXO_PARCELA, P.FORMATO_SUFIXO_PARCELA
  FROM VORTA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Both dates are truncated, so the issue day is compared without its time: a title issued at 09:00
// clashes with one of the same number issued at 17:00 that day, when the other columns agree.
constexpr const char* kSqlExisteNumero = R"sql(
SELECT /*PRG #6085*/ COUNT(*) QTDE FROM VORTA_FIN.TITULO_RECEBER
 WHERE NUMERO_TITULO = :NUMERO_TITULO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO
   AND TRUNC(DATA_EMISSAO) = TRUNC(:DATA_EMISSAO)
)sql";

// A copy of the source title at its full value: its own key, number and due
// dates; nothing of the source's settlement, and no bank number of its own
// yet (the source's would make two boletos of one number).
constexpr const char* kSqlInsereParcela = R"sql(
INSERT /*PRG #6085*/ INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
   SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE,
   SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR,
   SEQUENCIAL_BORDERO, DATA_EMISSAO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, ORIGEM, MANUAL,
   JUSTIFICATIVA, COMISSAO, TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA,
   NUMERO_TITULO_BANCO, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX,
   CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,
   BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA,
   ID_CONTRATO, ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO,
   SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT :NOVO, :NUMERO_TITULO, TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), VALOR,
       SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE,
       SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR,
       SEQUENCIAL_BORDERO, DATA_EMISSAO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, ORIGEM, MANUAL,
       JUSTIFICATIVA, COMISSAO, TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA,
       '.', DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX,
       CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,
       BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA,
       ID_CONTRATO, ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO,
       SITUACAO_APROVACAO, USER, SYSDATE
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM
)sql";

}  // namespace

// Splits a title number at its first separator and drops whatever follows a second one. With a
// hyphen as separator, 100/3 gives prefix 100 and instalment 3, and 100/3-A gives the same.
TNumeroParcelaReceber DecompoeNumeroParcelaReceber(const std::string& Numero,
                                                   const std::string& Separador) {
  std::string formatado = Numero;
  const std::string sep = Separador.empty() ? "-" : Separador;
  // Slashes and hyphens are both turned into the company's separator first, so numbers typed
  // either way split alike.
  for (const char* s : {"/", "-"}) formatado = SubstituiTexto(formatado, s, sep);
  const int primeiro = Pos(sep, formatado);
  TNumeroParcelaReceber r;
  if (primeiro == 0) {
    // Without a separator the whole number is taken as the instalment and the prefix stays empty:
    // 4501 gives instalment 4501.
    r.Parcela = Trim(formatado);
  } else {
    // Positions count from 1. In 100-3 the separator is at 4, so the prefix is the first 3
    // characters and the rest starts at 5.
    r.Prefixo = Copy(formatado, 1, primeiro - 1);
    // The separator's own length is skipped, as it may be longer than one character; the huge
    // count simply means up to the end.
    const std::string resto = Copy(formatado, primeiro + static_cast<int>(sep.size()), 1 << 20);
    const int segundo = Pos(sep, resto);
    r.Parcela = Trim(segundo == 0 ? resto : Copy(resto, 1, segundo - 1));
  }
  // A number ending in its separator, such as 100-, counts as instalment 1, so the caller always
  // gets some text to convert.
  if (r.Parcela.empty()) r.Parcela = "1";
  return r;
}

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Gerar Parcelas Contas Receber";
  Edit1 = make<TEdit>(this, "Edit1", this);
  RotuloDe(this, "Label1", Edit1, "Parcelas");
  RadioGroup1 = make<TRadioGroup>(this, "RadioGroup1", this);
  RadioGroup1->Items.Add("Fixo");
  RadioGroup1->Items.Add("Projeção Dias");
  RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
  Edit2 = make<TEdit>(this, "Edit2", this);
  Edit2->SetText("30");
  RotuloDe(this, "Label2", Edit2, "Prazo");
  Label3 = Rotulo(this, "Label3", this, "");
  Label4 = Rotulo(this, "Label4", this, "Valor Parcela");
  Label7 = Rotulo(this, "Label7", this, "");
  Label5 = Rotulo(this, "Label5", this, "Valor Total Parcela");
  Label8 = Rotulo(this, "Label8", this, "");
  Label6 = Rotulo(this, "Label6", this, "Valor Contrato");
  DBText1 = make<TDBEdit>(this, "DBText1", this);
  B_OK = BotaoPlano(this, ToolBar1, "B_OK", "&OK", &TF_GerarParcelasContasReceber::B_OKClick);
  B_OK->Hint = "Grava e fecha a tela";
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
}

TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() {
  if (F_GerarParcelasContasReceber == this) F_GerarParcelasContasReceber = nullptr;
}

void TF_GerarParcelasContasReceber::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Forgets the result of an earlier run, so a form closed without generating leaves 0.
  v_new_sequencial = 0;
  RadioGroup1Click(nullptr);
}

void TF_GerarParcelasContasReceber::RadioGroup1Click(TObject*) {
  const bool fixo = RadioGroup1->ItemIndex() == 0;
  // With a fixed date there is no interval to type, so the term field gives way to Label3.
  Label3->SetVisible(fixo);
  Edit2->SetVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit(TObject*) {
  if (Trim(Edit1->Text()).empty()) Recusa("Digite a quantidade de parcelas !", mtError, Edit1);
  EditInteger(*Edit1);
  Label4->SetVisible(true);
}

void TF_GerarParcelasContasReceber::B_OKClick(TObject*) {
  // 1.
  const int n = EditInteger(*Edit1);
  // A count of no instalments makes nothing, and says so.
  if (n <= 0) Recusa("A quantidade de parcelas deve ser maior que zero !", mtError, Edit1);
  // The instalments fall due from the title's original due date: a title
  // saved without one has none to count from.
  TF_Titulo_Receber_Novo* lista = F_Titulo_Receber_Novo;
  TDateTime data;
  // Tested before the question and before any saving, so a missing or unreadable date leaves the
  // title as it was.
  if (!TryStrToDate(Trim(lista->Detalhe()->DBEdit_VencimentoOriginal->Text()), data))
    Recusa("Informe o vencimento original do título para gerar as parcelas !", mtError);
  // 2.
  if (MessageDlg("Confirma a criação das parcelas?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // 3.
  TQuery* t = lista->Q_Titulo_Receber;
  // The inserts copy the row as the database holds it; edits still pending on the screen would be
  // missing from the instalments. The date and key are therefore read after this step.
  if (t->Editing()) lista->Detalhe()->Grava();
  // 4.
  data = StrToDate(lista->Detalhe()->DBEdit_VencimentoOriginal->Text());
  // Stays 0 in fixed mode, where the instalments share the original due date.
  const int prazo = RadioGroup1->ItemIndex() == 1 ? EditInteger(*Edit2) : 0;
  const Variant origem = t->FieldByName("CHAVE")->Value();
  const Variant empresa = t->FieldByName("CODIGO_EMPRESA")->Value();
  auto separador = AbreQuery(kSqlSeparador, {{"CODIGO_EMPRESA", empresa}});
  const bool temParametros = !separador->IsEmpty();
  const TNumeroParcelaReceber partes = DecompoeNumeroParcelaReceber(
      t->FieldByName("NUMERO_TITULO")->AsString(),
      temParametros ? separador->FieldByName("SEPARADOR_SUFIXO_PARCELA")->AsString()
                    : std::string());
  int k = 1;
  try {
    // Numbering goes on from the source: for 100/3 and three instalments, k runs 4, 5, 6.
    // std::stoi reads leading digits, so 2A continues at 3, while text without them or a number
    // too large for an int throws and restarts at 1. Without parameters the count starts at 1
    // whatever the source number.
    k = temParametros ? std::stoi(partes.Parcela) + 1 : 1;
  } catch (const std::exception&) {
    k = 1;
  }
  // Every number and due date first: a number already taken stops the run
  // before anything is written.
  struct TParcela {
    std::string Numero;
    TDateTime Vencimento;
  };
  std::vector<TParcela> parcelas;
  for (int i = 1; i <= n; ++i, ++k) {
    // The interval accumulates, and the first instalment is already one interval after the
    // original date. From 10/01 with 30 days, the dates are 09/02 and then 11/03 in a common year.
    if (RadioGroup1->ItemIndex() == 1) data = TDateTime(data + prazo);
    // Kept in a member, so after a refusal it still holds the number that was taken.
    v_numero_titulo = FormataNumeroTituloReceber(partes.Prefixo, "", "", Variant(k), empresa);
    auto existe = AbreQuery(
        kSqlExisteNumero,
        {{"NUMERO_TITULO", Variant(v_numero_titulo)},
         {"CODIGO_EMPRESA", empresa},
         {"CODIGO_CLIENTE", t->FieldByName("CODIGO_CLIENTE")->Value()},
         {"SEQUENCIAL_ESPECIE_TITULO", t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()},
         {"DATA_EMISSAO", t->FieldByName("DATA_EMISSAO")->Value()}});
    if (ValorOuZero(existe->Fields(0)->Value()) > 0)
      Recusa(
          "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e empresa!",
          mtWarning);
    parcelas.push_back({v_numero_titulo, data});
  }
  // Held apart from v_new_sequencial until the transaction has ended, so a key from an unfinished
  // run is not published.
  double ultimo = 0;
  try {
    // One transaction covers the whole set, so the instalments are written together rather than
    // one by one.
    NaTransacao(*t->Database(), [&] {
      for (int i = 0; i < n; ++i) {
        // A double holds whole numbers exactly up to 2^53, far beyond the keys expected here.
        const double novo = ProximoSequencial("VORTA_FIN.SQ_TITULO_RECEBER");
        // Lists the new key under 33, inside the same transaction as the title it refers to.
        InsereClausulaIn(33, Variant(novo));
        // The due date travels as text in the day/month/year layout that the statement's TO_DATE
        // reads, and fills both the original and the current due date. ORIGEM picks the row that
        // supplies the remaining copied columns.
        ExecutaSQL(kSqlInsereParcela,
                   {{"NOVO", Variant(novo)},
                    {"NUMERO_TITULO", Variant(parcelas[i].Numero)},
                    {"VENCIMENTO", Variant(FormatDateTime("dd/mm/yyyy", parcelas[i].Vencimento))},
                    {"ORIGEM", origem}});
        ultimo = novo;
      }
    });
  } catch (...) {
    // The error goes on to the caller after the result is reset, so a failed run cannot be taken
    // for an earlier successful one.
    v_new_sequencial = 0;
    throw;
  }
  v_new_sequencial = ultimo;
  // 6.
  Application().MessageBox("Parcelas geradas com sucesso !", Caption, MB_ICONWARNING);
  // The form stays open after success; pressing OK again would start another run from the same
  // source title.
  FocaControle(Edit1);
}

}  // namespace vorta

/*
 * Tells the boleto numbering whether an account's next number lies past its range, and warns the
 * clerk in a modal form. During static initialization AcabouFaixaNN is stored in
 * AvisoFaixaNossoNumero, the pointer through which the boleto side reaches it. The check reads the
 * last number used, adds one and compares it with the range's end; a warning by itself does not
 * mean a true result.
 */
#include "invoicing/U_MensagemNossoNumero.h"

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Limite da Faixa de Nosso Número atingido ...";
  Width = 469;
  Height = 225;
  B_Sair->Caption = "&Ok";

  lblMensagem = make<TLabel>(this, "lblMensagem", this);
  lblMensagem->Alignment = taCenter;
  lblMensagem->WordWrap = true;
  lblMensagem->Left = 7;
  lblMensagem->Top = 34;
  lblMensagem->Width = 455;
  lblMensagem->Height = 123;

  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Left = 7;
  Label1->Top = 165;
  Label1->Caption =
      "Observação: Caso não deseje visualizar esta mensagem até que se atualize \r"
      "a Faixa de números válidos, acesse o cadastro de Contas Correntes \r"
      "e desmarque a opção de \"Exibir aviso de término da faixa\".";
}

TF_MensagemNossoNumero::~TF_MensagemNossoNumero() {
  if (F_MensagemNossoNumero == this) F_MensagemNossoNumero = nullptr;
}

// ShowModal returns when the clerk closes the form, so AcabouFaixaNN answers its caller only after
// the warning was seen. The destructor then clears the global pointer.
void MostraMensagemNossoNumero(const std::string& Mensagem) {
  F_MensagemNossoNumero = make<TF_MensagemNossoNumero>(&Application(), "F_MensagemNossoNumero");
  Owned<TF_MensagemNossoNumero> form(F_MensagemNossoNumero);
  form->lblMensagem->Caption = Mensagem;
  form->ShowModal();
}

namespace {

// The account's range of our-numbers and the last one handed out: the
// bank's own numbering ('B') or the account's ('C').
const char* const kFaixaNossoNumero = R"sql(
SELECT /*PRG# 4405*/ NVL(B.TIPO_NUMERACAO_BOLETO,'B') TIPO_NUMERACAO_BOLETO,
       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO,'B'), 'B', NVL(B.NUMERO_BOLETO,0),
                                                'C', NVL(CC.NUMERO_BOLETO,0),
                                                NULL) NUMERO_BOLETO,
       B.NOME NOME_BANCO,
       CC.NUMERO_CONTA || '-' || CC.DIGITO || '(' || CC.NOME || ')' NOME_CONTA,
       CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM,
       CC.QUANTIDADE_RESTA_MSG
  FROM VORTA_FIN.BANCO B, VORTA_FIN.AGENCIA AG, VORTA_FIN.CONTA_CORRENTE CC
 WHERE AG.CODIGO_BANCO = B.CODIGO_BANCO
   AND CC.CODIGO_BANCO = AG.CODIGO_BANCO
   AND CC.SEQUENCIAL_AGENCIA = AG.SEQUENCIAL_AGENCIA
   AND B.CODIGO_BANCO = :CODIGO_BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA
)sql";

// Both warnings share this body and differ in the first line; "\r" breaks the lines in the label,
// and numbers are shown without decimals.
std::string MensagemFaixa(const std::string& Primeira, double Proximo, double Fim,
                          const std::string& NomeBanco) {
  return Primeira + "\r" + "Nosso-Número: " + "\r" + " Atual  -> " + FormatFloat("0", Proximo) +
         "\r" + " Limite -> " + FormatFloat("0", Fim) + "\r" + "\r" +
         "Entre em contato com o Banco " + NomeBanco + ", para obter uma nova faixa.";
}

}  // namespace

// With a range ending at 1000: last number 999 makes the next one 1000, which warns and returns
// false; last number 1000 makes it 1001, which warns and returns true. The early warning also
// returns false.
bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
  auto q = NovaQuery(kFaixaNossoNumero);
  q->ParamByName("CODIGO_BANCO").SetValue(CodigoBanco);
  q->ParamByName("SEQ_NUMERO_CONTA").SetValue(SeqContaCorrente);
  q->Open();

  // An unknown account, or one without an upper limit, has no range to exceed.
  if (q->IsEmpty() || q->FieldByName("NOSSO_NUMERO_FIM")->IsNull()) return false;

  // This only chooses the wording: the query has already picked the bank's or the account's
  // counter, while the range's end is the account's in both cases.
  const bool porBanco = q->FieldByName("TIPO_NUMERACAO_BOLETO")->AsString() == "B";
  const std::string conta = q->FieldByName("NOME_CONTA")->AsString();
  const std::string banco = q->FieldByName("NOME_BANCO")->AsString();
  // A bank numbered in neither way keeps no counter: none used yet.
  const double ultimo = q->FieldByName("NUMERO_BOLETO")->AsFloat();
  const double fim = q->FieldByName("NOSSO_NUMERO_FIM")->AsFloat();
  const double resta = q->FieldByName("QUANTIDADE_RESTA_MSG")->AsFloat();
  // A null flag counts as no early warning wanted.
  const bool avisaAntes =
      !q->FieldByName("FLAG_MENSAGEM")->IsNull() && q->FieldByName("FLAG_MENSAGEM")->AsFloat() == 1;
  const double proximo = ultimo + 1;

  if (fim <= proximo) {
    // The last number of the range is still handed out, with the warning.
    const bool acabou = fim < proximo;
    MostraMensagemNossoNumero(
        MensagemFaixa(porBanco ? "A faixa de nosso-número acabou!"
                               : "A faixa de nosso-número da conta corrente " + conta + " acabou!",
                      proximo, fim, banco));
    return acabou;
  }
  // With 50 numbers asked as margin and an end of 1000, the warning starts at last number 950,
  // since 950 + 50 reaches 1000; at 949 it stays silent.
  if (ultimo + resta >= fim && avisaAntes) {
    MostraMensagemNossoNumero(MensagemFaixa(
        porBanco ? "A faixa de nosso-número atual está acabando!!"
                 : "A faixa de nosso-número atual da conta corrente " + conta + " está acabando!!",
        proximo, fim, banco));
  }
  return false;
}

namespace {
// The boleto generator warns through the bank's message form whenever the
// invoicing side is part of the program.
const bool kAvisoFaixaInstalado = (AvisoFaixaNossoNumero = &AcabouFaixaNN, true);
}  // namespace

}  // namespace vorta

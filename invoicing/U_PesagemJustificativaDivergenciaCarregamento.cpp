/*
 * Records why a loading-weight divergence was released and then notifies the user's superiors. The
 * caller fills dadosJustificativa before showing the form; FormShow copies it to the labels and
 * B_GravarClick checks and stores the text. Only after a successful store does it set mrOk and
 * call EnviaEmail, which finds the account and the recipients and has the database compose the
 * body.
 */
#include "invoicing/U_PesagemJustificativaDivergenciaCarregamento.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Mail.h"

namespace vorta {

TF_PesagemJustificativaDivergenciaCarregamento* F_PesagemJustificativaDivergenciaCarregamento =
    nullptr;

namespace {

// The notice's body: an expression the server evaluates over the release's
// values.
const char* const kModeloCorpo = R"sql(
'Em ' || to_char(:data, 'dd/mm/yyyy hh24:mi:ss') || ' o usuário ' || :usuario ||
', liberou para faturamento o romaneio ' || :romaneio ||
' que apresenta uma diferença de pesagem no Balanção de ' ||
to_char(:diferenca, '999999D999') || ' kg. ' || CHR(13) ||
CHR(13) ||
'Peso Balanção:     ' || to_char(:balancao, '999999') || ' kg '|| CHR(13) ||
'Peso Carregamento: ' || to_char(:carregamento, '999999D999') || ' kg ' || CHR(13) ||
CHR(13) ||
'Justificativa da liberação: ' || :justificativa || CHR(13) ||
CHR(13) ||
'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "Relatório de Divergências Balanção X Carregamento"'
)sql";

// The key is the weighing and not a romaneio, so one save marks all the rows that carry it. The
// release date is the database's clock.
const char* const kGrava = R"sql(
UPDATE /*PRG#8978*/ VORTA_VEN.ROMANEIO SET
       DATA_LIBERACAO_PESO = SYSDATE,
       USUARIO_LIBERACAO_PESO = :USUARIO_LIBERACAO_PESO,
       JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA_LIBERACAO_PESO
 WHERE ID_PESAGEM = :ID_PESAGEM
)sql";

// The company's outgoing mail account.
const char* const kContaEmail = R"sql(
select e.codigo_empresa,
       e.smtp host_pop, e.pop3 porta_pop, e.mail_faturamento_saida email,
       e.senha_faturamento senha, e.porta porta_smtp, e.smtp host_smtp,
       e.possui_conexao_segura_ssl, e.utiliza_autenticacao_servidor,
       e.gravar_senha_autenticacao
  from vorta_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
)sql";

// The addresses of the user's superiors.
const char* const kDestinatarios = R"sql(
select ee.email
  from vorta_rh.funcionario f, vorta_rh.funcionario_subordinado fs,
       vorta_rh.funcionario sup, vorta_ven.entidade_email ee
 where f.username = :usuario
   and fs.codigo_funcionario = f.codigo_funcionario
   and sup.codigo_funcionario = fs.codigo_funcionario_superior
   and ee.id_entidade = sup.id_entidade
   and ee.tipo_mail = 'PE'
 order by ee.email
)sql";

}  // namespace

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(
    TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Justificativa Diferença de Peso";
  Width = 600;
  Height = 360;

  B_Gravar = BotaoPlano(this, ToolBar1, "B_Gravar", "&Gravar",
                        &TF_PesagemJustificativaDivergenciaCarregamento::B_GravarClick);

  lblMensagem = make<TLabel>(this, "lblMensagem", this);
  lblMensagem->Alignment = taCenter;

  pnlDados = make<TPanel>(this, "pnlDados", this);
  pnlDados->Align = alTop;
  pnlDados->Width = Width;
  const char* titulos[5] = {"Pesagem Caminhão", "Peso Carregamento", "Diferença", "Limite Maior",
                            "Limite Menor"};
  // Title and value share an index, and FormShow fills the values by the same positions: 0 scale,
  // 1 shipped, 2 difference, 3 upper limit, 4 lower limit. Reordering the titles means reordering
  // FormShow too.
  for (int i = 0; i < 5; ++i) {
    lblTitulo[i] = make<TLabel>(this, "lblTitulo" + std::to_string(i + 1), pnlDados);
    lblTitulo[i]->Caption = titulos[i];
    lblTitulo[i]->Alignment = taCenter;
    lblValor[i] = make<TLabel>(this, "lblValor" + std::to_string(i + 1), pnlDados);
    lblValor[i]->Alignment = taCenter;
  }

  mmoJustificativa = make<TMemo>(this, "mmoJustificativa", this);
  mmoJustificativa->MaxLength = 1020;

  mmoTemplateEmail = make<TMemo>(this, "mmoTemplateEmail", this);
  mmoTemplateEmail->SetVisible(false);
  TStrings& t = mmoTemplateEmail->Lines;
  // The memo holds SQL, not finished text: EnviaEmail puts it between "select" and "from dual".
  // Its bind names must match the parameters set there.
  t.SetText(kModeloCorpo);

  Q_Grava = QueryDaTela(this, "Q_Grava");
  Q_Grava->SQL.SetText(kGrava);

  Q_ContaEmail = QueryDaTela(this, "Q_ContaEmail");
  Q_ContaEmail->SQL.SetText(kContaEmail);

  Q_Destinatarios = QueryDaTela(this, "Q_Destinatarios");
  Q_Destinatarios->SQL.SetText(kDestinatarios);

  // Has no statement yet; EnviaEmail builds it from the template at each sending.
  Q_Corpo = QueryDaTela(this, "Q_Corpo");
}

TF_PesagemJustificativaDivergenciaCarregamento::~TF_PesagemJustificativaDivergenciaCarregamento() {
  if (F_PesagemJustificativaDivergenciaCarregamento == this)
    F_PesagemJustificativaDivergenciaCarregamento = nullptr;
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const TDadosJustificativa& d = dadosJustificativa;
  lblMensagem->Caption = d.strMensagem;
  lblValor[0]->Caption = FormatFloat("###,###,##0", d.pesagem1) + " Kg";
  lblValor[1]->Caption = FormatFloat("###,###,##0.000", d.pesagem2) + " Kg";
  lblValor[2]->Caption = FormatFloat("###,###,##0.000", d.diferenca) + " Kg";
  lblValor[3]->Caption = FormatFloat("###,###,##0", d.limiteMaior) + " Kg";
  lblValor[4]->Caption = FormatFloat("###,###,##0", d.limiteMenor) + " Kg";
  // Lays the columns out for the form's current width before the first paint, without waiting for
  // a resize.
  FormResize(this);
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormClose(TObject* Sender,
                                                               TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  // A form shown again starts with an empty justification.
  mmoJustificativa->SetText("");
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormResize(TObject*) {
  // The table spans the form. Five equal columns; the last one takes what
  // the division leaves.
  pnlDados->Width = Width;
  // Integer division: a width of 603 gives four columns of 120 and leaves 123 for the last, so the
  // table ends flush with the form.
  const int largura = pnlDados->Width / 5;
  for (int i = 0; i < 5; ++i) {
    const int w = i < 4 ? largura : pnlDados->Width - 4 * largura;
    for (TLabel* l : {lblTitulo[i], lblValor[i]}) {
      l->Left = i * largura;
      l->Width = w;
    }
  }
}

void TF_PesagemJustificativaDivergenciaCarregamento::B_GravarClick(TObject*) {
  SetActiveControl(nullptr);
  const std::string texto = mmoJustificativa->Text();
  // Outer blanks do not count, so ten spaces measure 0. The length is in UTF-16 units rather than
  // UTF-8 bytes: "ação" is 4, not 6. No return follows the refusal; stopping the save rests on
  // Recusa leaving by an exception.
  if (Utf16Length(Trim(texto)) < 10) {
    Recusa("A justificativa deverá conter pelo menos 10 (Dez) caracteres!", mtWarning,
           mmoJustificativa);
  }

  try {
    Q_Grava->ParamByName("USUARIO_LIBERACAO_PESO").SetAsString(dadosJustificativa.usuario);
    // The text is stored as typed; the trimmed form goes only into the mail.
    Q_Grava->ParamByName("JUSTIFICATIVA_LIBERACAO_PESO").SetAsString(texto);
    Q_Grava->ParamByName("ID_PESAGEM").SetAsFloat(dadosJustificativa.idPesagem);
    Q_Grava->ExecSQL();
  } catch (const Exception& e) {
    // Without the stored release there is nothing to tell the superiors.
    MessageDlg(std::string("Operação Cancelada! Erro ao gravar justificativa. ") + "\r" + e.what(),
               mtError, {mbOK});
    // The modal result is still unset here, so the form stays open with the text in place for
    // another try.
    return;
  }
  // Stored: the release holds even if the notice cannot be sent.
  SetModalResult(mrOk);
  // Outside the try block on purpose of order: a mail error is not reported as a failed save, and
  // mrOk is already set.
  EnviaEmail();
}

void TF_PesagemJustificativaDivergenciaCarregamento::EnviaEmail() {
  Q_ContaEmail->Close();
  Q_ContaEmail->ParamByName("codigo_empresa").SetAsFloat(dadosJustificativa.codigoEmpresa);
  Q_ContaEmail->Open();
  // A company without an account row ends the notice silently, as does a user without superiors'
  // addresses below. The release stays stored.
  if (Q_ContaEmail->IsEmpty()) return;

  Q_Destinatarios->Close();
  Q_Destinatarios->ParamByName("usuario").SetAsString(Trim(dadosJustificativa.usuario));
  Q_Destinatarios->Open();
  if (Q_Destinatarios->IsEmpty()) return;
  // The mail library cuts its texts short; an address cut in half could reach
  // someone else, so only whole addresses go, as many as fit.
  std::string destinatarios;
  for (Q_Destinatarios->First(); !Q_Destinatarios->Eof(); Q_Destinatarios->Next()) {
    const std::string proximo = Q_Destinatarios->FieldByName("EMAIL")->AsString() + ";";
    // Each address is measured with its semicolon. If the limit were 50, addresses of 20
    // characters would take 21 each: two make 42, a third would make 63 and is left out. The loop
    // stops there, so later, shorter addresses are not tried either.
    if (Utf16Length(destinatarios + proximo) > kMailTextMax) break;
    destinatarios += proximo;
  }

  dadosJustificativa.strJustificativa = Trim(mmoJustificativa->Text());

  Q_Corpo->Close();
  Q_Corpo->SQL.Clear();
  // Only the template becomes part of the statement. The values travel as parameters, so a quote
  // in the justification does not end the expression.
  Q_Corpo->SQL.Add("select " + mmoTemplateEmail->Lines.Text() + " corpo from dual");
  // A second reading of the server's clock, taken after the save, so it can be slightly later than
  // the stored release date.
  Q_Corpo->ParamByName("data").SetAsDateTime(DataHoraServidor());
  Q_Corpo->ParamByName("usuario").SetAsString(dadosJustificativa.usuario);
  Q_Corpo->ParamByName("romaneio").SetAsString(dadosJustificativa.romaneio);
  Q_Corpo->ParamByName("diferenca").SetAsFloat(dadosJustificativa.diferenca);
  Q_Corpo->ParamByName("balancao").SetAsFloat(dadosJustificativa.pesagem1);
  Q_Corpo->ParamByName("carregamento").SetAsFloat(dadosJustificativa.pesagem2);
  Q_Corpo->ParamByName("justificativa").SetAsString(dadosJustificativa.strJustificativa);
  Q_Corpo->Open();
  // Kept in a local because Enviar receives a pointer into it, which must stay valid through the
  // call.
  const std::u16string corpo = Utf8ToUtf16(Q_Corpo->FieldByName("CORPO")->AsString());
  const std::string assunto =
      "Liberação Romaneio " + dadosJustificativa.romaneio + " com divergência de peso";

  auto campo = [this](const char* nome) { return Q_ContaEmail->FieldByName(nome); };
  const std::string email = campo("EMAIL")->AsString();
  const std::string senha = campo("SENHA")->AsString();
  // The arguments are positional and many neighbours are plain strings, so two swapped ones still
  // compile. The account's address and password are passed for both the incoming and the outgoing
  // side, and the two flags hold only when the column is exactly 1.
  Enviar(campo("HOST_POP")->AsString(), campo("PORTA_POP")->AsInteger(), email, 1, 0, "text/plain",
         campo("POSSUI_CONEXAO_SEGURA_SSL")->AsInteger() == 1,
         campo("UTILIZA_AUTENTICACAO_SERVIDOR")->AsInteger() == 1, corpo.c_str(), "", assunto,
         destinatarios, "", email, senha, email, campo("PORTA_SMTP")->AsInteger(),
         campo("HOST_SMTP")->AsString(), senha);
}

}  // namespace vorta

// Saving the note, and closing and reopening it ("&Fechar Nota" / "&Reabrir
// Nota"): the database's validation decides whether a closed note ends with
// divergences, warnings or closed.
//
// Every check runs before anything is written; what closing or reopening
// writes - the marks on the returned lots and the reception, the
// validation's divergence rows, the payables' observations and the note's
// new situation - goes in the one transaction the note's save commits. The
// reclassification webhook is posted just before it (no outside call is
// made while a transaction is open): a refusal stops the action there. A
// refused or failed action leaves the database as it found it and the
// record showing its stored situation again. The divergences found are
// shown after the commit, so that no clerk's reading holds the transaction
// open.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming_earlier/U_Consulta_Divergencia_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using detalhe_entrada_antiga::Ativa;
using detalhe_entrada_antiga::EmEdicao;
using detalhe_entrada_antiga::Valor;
using detalhe_entrada_antiga::Vazio;

constexpr const char* kSqlParametrosFinanceiro = R"sql(
SELECT /*PRG #1754*/ p.dias_minimo_vencimento, :data_entrada + nvl(p.dias_minimo_vencimento,0) data_vencimento, p.aprova_titulo_fechamento_nota, P.Permite_Aprovacao_Criador FROM vorta_fin.parametros p WHERE p.codigo_empresa = :codigo_empresa
)sql";

constexpr const char* kSqlCompra = R"sql(
SELECT DESCRICAO OCORRENCIA, VALOR_A, VALOR_B, TIPO FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// A divergence already resolved ('R') no longer holds the note back.
constexpr const char* kSqlContaDivergencias = R"sql(
SELECT NVL(SUM(DECODE(TIPO, 'O', 1, 0)), 0) OBRIGATORIAS, NVL(SUM(DECODE(TIPO, 'A', 1, 0)), 0) ADVERTENCIAS
  FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND NVL(SITUACAO, ' ') <> 'R'
)sql";

constexpr const char* kSqlUsuario = R"sql(
SELECT USER USUARIO, SYSDATE DATA FROM DUAL
)sql";

void Edita(TDataSet* ds) {
  if (!EmEdicao(ds)) ds->Edit();
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaFechamento() {
  // Beside the header, not in it: a closed note's header is locked, and
  // reopening it is what the button is for.
  auto* barra = Painel(this, "PanelFechamento", this, alTop);
  b_conferir_nota = Botao(this, "b_conferir_nota", barra, "&Fechar Nota");
  b_conferir_nota->Hint = "Fecha/Reabre a Nota";
  b_conferir_nota->OnClick = [this](TObject* s) { b_conferir_notaClick(s); };
  b_baixar = Botao(this, "b_baixar", barra, "&Baixar Divergências");
  b_baixar->Hint = "Baixa as divergências da nota";
  b_baixar->SetEnabled(false);
  // The items press their buttons: a state that locks a button (a cancelled
  // or denied note's reopening) locks its item with it.
  FecharNota1 = MakeMenuItem(this, "FecharNota1", "Fechar Nota", 0,
                             [this](TObject*) { PressionaBotao(b_conferir_nota); });
  BaixarDivergencias1 = MakeMenuItem(this, "BaixarDivergencias1", "Baixar Divergências", 0,
                                     [this](TObject*) { PressionaBotao(b_baixar); });
  for (TMenuItem* m : {FecharNota1, BaixarDivergencias1}) PopupMenu1->Add(m);

  TabSheetConferencia = Pagina(this, "TabSheetConferencia", PageControl1, "Conferência");
  Q_Compra = QueryDaTela(this, "Q_Compra", kSqlCompra);
  DS_Compra = FonteDe(this, "DS_Compra", Q_Compra);
  Q_DivergenciaRecepcaoFisica =
      QueryDaTela(this, "Q_DivergenciaRecepcaoFisica", kSqlRecepcaoFisicaNotaEntrada);
  Q_DivergenciaRecepcaoFisicaDet =
      QueryDaTela(this, "Q_DivergenciaRecepcaoFisicaDet", kSqlRecepcaoFisicaDetNotaEntrada);
  Q_ParametrosFinanceiro = QueryDaTela(this, "Q_ParametrosFinanceiro", kSqlParametrosFinanceiro);
  CriaConferencia();
  CriaProtocolo();
  F_Consulta_Divergencia_Detalhe =
      make<TF_Consulta_Divergencia_Detalhe>(this, "F_Consulta_Divergencia_Detalhe");
}

bool TF_Nota_Entrada_Detalhe::InventarioBloqueiaNota(const std::string& Acao) {
  return InventarioBloqueiaNotaEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                       Acao, true);
}

bool TF_Nota_Entrada_Detalhe::NotaPossuiItemComposto(const Variant& sequencial_nota_entrada) {
  return NotaPossuiItemCompostoEntrada(sequencial_nota_entrada);
}

void TF_Nota_Entrada_Detalhe::WebhookReclassificacao(bool Excluindo) {
  if (Excluindo || !IntegracaoAtiva("CorvellaWebhooks", "Reclassificacao")) return;
  if ((Tipo_Operacao != "I" && Tipo_Operacao != "D") || EnviaWebHooks != "S") return;
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!NotaPossuiItemComposto(nota)) return;
  // The save's hook posts it inside the transaction, once the header checks
  // have passed: a refused save tells the service nothing, and a refusal of
  // the service takes the save back.
  PostaReclassificacaoNotaEntrada(ValorOuZero(nota), Tipo_Operacao, Nota()->Database());
  EnviaWebHooks = "N";
}

void TF_Nota_Entrada_Detalhe::Grava() {
  // The exchange's log row outlives a save the service's refusal rolls back.
  NaTransacaoComLogWebhook(*Nota()->Database(), [this] { TF_DetailGrid2::Grava(); });
}

void TF_Nota_Entrada_Detalhe::B_GravaClick(TObject* Sender) {
  TQuery* n = Nota();
  if (Ativa(n->FieldByName("SITUACAO")->AsString())) {
    // The requester stands for the purchase order the note does not name.
    if (GroupOrdemCompra->Visible() && panel_Solicitante->Visible() &&
        Vazio(Q_Ordem_Compra_Entregue) && n->FieldByName("CODIGO_FUNCIONARIO")->IsNull()) {
      PageControl1->SetActivePage(TabSheetDados);
      Recusa("Informe o solicitante da ordem de compra!", mtError, DBEdit11);
    }
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (n->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->Enabled())
      b_conferir_notaClick(b_conferir_nota);
    if (F_Nota_Entrada) {
      const double numero =
          ValorOuZero(F_Nota_Entrada->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->Value());
      if (numero != numero_antigo) {
        auto sessao = AbreQuery(kSqlUsuario);
        Usuario = sessao->FieldByName("USUARIO")->AsString();
        GravaLogAuditoria(
            "(Alteração) Numero Antigo da Nota: " + FloatToStr(numero_antigo) + " - " +
                "Numero Novo da Nota: " + FloatToStr(numero) + " - Usuário: " + Usuario +
                " - Data: " + DateTimeToStr(sessao->FieldByName("DATA")->AsDateTime()),
            "update", "F_Nota_Entrada_Detalhe");
        // One entry per change of number: the next save compares with it.
        numero_antigo = numero;
      }
    }
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe::Verifica_Divergencia() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  ValidaNotaEntrada(nota);
  auto contagem = AbreQuery(kSqlContaDivergencias, {{"SEQUENCIAL_NOTA", nota}});
  const bool obrigatorias = ValorOuZero(contagem->FieldByName("OBRIGATORIAS")->Value()) > 0;
  const bool advertencias = ValorOuZero(contagem->FieldByName("ADVERTENCIAS")->Value()) > 0;
  Edita(n);
  if (obrigatorias) {
    n->FieldByName("SITUACAO")->SetAsString("D");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("DIVERGÊNCIAS");
  } else if (advertencias) {
    n->FieldByName("SITUACAO")->SetAsString("V");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("ADVERTÊNCIAS");
  } else {
    n->FieldByName("SITUACAO")->SetAsString("F");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
    EnviaWebHooks = "S";
  }
}

void TF_Nota_Entrada_Detalhe::b_conferir_notaClick(TObject*) {
  TQuery* n = Nota();
  Tipo_Operacao = "N";
  EnviaWebHooks = "N";
  const bool fechar = b_conferir_nota->Caption == "&Fechar Nota";
  // A return whose weight loss no physical reception counts is adjusted in
  // stock before the note closes.
  if (fechar && gbBoletimOcorrencia->Visible()) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
    Q_Parametros->Open();
    const double limite = Q_Parametros->IsEmpty() ? 0 : Valor(Q_Parametros, "LIMITE_QUEBRA_PESO");
    if (QuebraPesoSemRecepcao(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), limite))
      Recusa(
          "Existe divergência, por favor verificar na aba conferência, detalhes da recepção "
          "física (Diferença)!",
          mtError);
  }
  if (!n->FieldByName("IMPORTACAO_CORVELLA_API")->IsNull())
    Recusa(
        "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
        "utilizar o cadastro de Manutenção Nota Entrada! ",
        mtError);
  if (fechar) verificaRegraFinanceira();
  // The clerk's own changes are stored first, as any save stores them; an
  // untouched record goes with the closing's one transaction.
  if (n->State() == dsInsert || (EmEdicao(n) && RegistroAlterado(n))) {
    Grava();
    Edita(n);
  }
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (ValorOuZero(n->FieldByName("IMPORTADA")->Value()) == 1) b_gera_tributacao->Click();
  if (n->FieldByName("ORIGEM")->AsString() == "A")
    Recusa(
        "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique.");
  std::string situacaoDevolucao;
  const bool devolucao = SituacaoDevolucaoVinculada(nota, situacaoDevolucao);
  if (devolucao && situacaoDevolucao != "C" && n->FieldByName("SITUACAO")->AsString() == "F")
    Recusa(
        "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \r\nPor favor, verifique!",
        mtError);
  const char* kMantidos[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                             "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};
  Variant mantidos[5];
  for (int i = 0; i < 5; ++i) mantidos[i] = n->FieldByName(kMantidos[i])->Value();
  // What refuses the action, before anything is written.
  if (fechar) {
    if (InventarioBloqueiaNota("Fechar")) Abort();
  } else {
    if (InventarioBloqueiaNota("Reabrir")) Abort();
    if (verificaApuracaoFechada(nota)) Abort();
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName("codigo_empresa")
        .SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
    Q_ParametrosFinanceiro->ParamByName("data_entrada")
        .SetValue(n->FieldByName("DATA_ENTRADA")->Value());
    Q_ParametrosFinanceiro->Open();
    const bool temParametros = !Q_ParametrosFinanceiro->IsEmpty();
    auto parametro = [&](const char* campo) {
      return temParametros && ValorOuZero(Q_ParametrosFinanceiro->FieldByName(campo)->Value()) != 0;
    };
    VerificaAprovacaoReaberturaNotaEntrada(nota, n->FieldByName("ORIGEM")->AsString(),
                                           parametro("APROVA_TITULO_FECHAMENTO_NOTA"),
                                           parametro("PERMITE_APROVACAO_CRIADOR"));
  }
  TDatabase& banco = *n->Database();
  auto restaura = [&] {
    // Nothing was written: the record shows again what the database holds.
    Edita(n);
    for (int i = 0; i < 5; ++i) n->FieldByName(kMantidos[i])->SetValue(mantidos[i]);
    EnviaWebHooks = "N";
  };
  bool encontrou = false;
  if (fechar) {
    // The situation closing gives, worked out and undone, so that the note's
    // own rules can ask their questions before anything is written.
    banco.StartTransaction();
    try {
      Verifica_Divergencia();
    } catch (...) {
      banco.Rollback();
      restaura();
      throw;
    }
    banco.Rollback();
    encontrou = n->FieldByName("SITUACAO")->AsString() != "F";
    Tipo_Operacao = "I";
  } else {
    Edita(n);
    ReabreSituacaoNotaEntrada(*n);
    Tipo_Operacao = "D";
    EnviaWebHooks = "S";
  }
  try {
    NaTransacaoComLogWebhook(banco, [&] {
      Edita(n);
      if (devolucao && situacaoDevolucao == "C") n->FieldByName("IMPORTADA")->SetValue(Variant(0));
      MarcaLotesDevolucaoNotaEntrada(nota, fechar);
      if (fechar)
        ValidaNotaEntrada(nota);
      else
        DesfazFechamentoNotaEntrada(nota, n->FieldByName("NOTA_ENTRADA")->Value(),
                                    n->FieldByName("SERIE")->Value());
      // Commits the writes above with the note; its hook posts the webhook.
      Grava();
    });
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    restaura();
    throw;
  }
  Edita(n);
  Q_Compra->Close();
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  Q_Compra->Open();
  if (encontrou) {
    F_Consulta_Divergencia_Detalhe->AbreDivergencias(nota);
    F_Consulta_Divergencia_Detalhe->ShowModal();
  }
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  if (fechar) {
    b_baixar->SetEnabled(situacao == "V");
    b_reabrir->SetEnabled(false);
    BaixarDivergencias1->Enabled = situacao == "V";
    ReabrirDivergencias1->Enabled = false;
  }
  for (auto [q, parametro] : {std::pair{Q_DivergenciaRecepcaoFisica, "P_SEQUENCIAL_NOTA_ENTRADA"},
                              {Q_DivergenciaRecepcaoFisicaDet, "P_SEQUENCIAL_NOTA"}}) {
    q->Close();
    q->ParamByName(parametro).SetValue(nota);
    q->Open();
  }
  ativaDesativaTela(Ativa(situacao));
  if (PageControl1->ActivePage() == TabSheetCusto) {
    ReabreTitulos();
    controlaBotoesTitulosPagar();
  }
  b_baixar->SetEnabled(situacao == "D" || situacao == "V");
  ExibeConsultaSefaz();
}

}  // namespace vorta

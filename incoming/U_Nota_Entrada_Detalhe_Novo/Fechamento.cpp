// Closing and reopening the note ("&Fechar Nota" / "&Reabrir Nota") and the
// closing situation the database validation gives it.
//
// Every check runs before anything is written, and everything closing or
// reopening writes - the marks on returned lots and receptions, the
// manifest confirmation, the validation's divergence rows, the payables'
// observations and the note's new situation - goes in one transaction that
// the note's save commits: a refused or failed action leaves the database as
// it found it, replication mode included. Dialogs (the divergences found)
// are shown only after the commit, so no clerk's reading holds the
// transaction open.
#include <algorithm>
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasTransacao.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlSituacaoSefaz = R"sql(
 SELECT vorta_fis.pkg_mde.fn_situacao_chave(:pn_cod_empresa, :pv_tipo_consulta,:pv_chave) vv_retorno FROM DUAL 
)sql";

constexpr const char* kSqlConfirmacaoManifesto = R"sql(
select historico_manifesto.* from vorta_nfe.historico_manifesto 
 where evento = 1
 and chave_acesso = :chave
)sql";

// Run inside the closing's transaction, so its own COMMIT line is left out
// (as the XML import does): the note's save commits it.
constexpr const char* kSqlManifestoIndividual = R"sql(
Begin
   Vorta_fis.pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta,:pv_chave, :pv_codigo_empresa, :pv_justificativa);
END;
)sql";

// The company's financial parameters: whether its payables are approved at
// the note's closing, and by their creator.
constexpr const char* kSqlParametrosFinanceiro = R"sql(
SELECT P.*, :data_entrada + NVL(P.DIAS_MINIMO_VENCIMENTO, 0) DATA_VENCIMENTO
  FROM VORTA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa
)sql";

// The note's divergences still open, those that hold the closing (O) and
// those that only warn (A): a resolved one (R) counts no more.
constexpr const char* kSqlDivergenciasObrigatorias = R"sql(
SELECT /*PRG #1754*/ COUNT(*) TOTAL FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND TIPO = 'O' AND SITUACAO <> 'R'
)sql";

constexpr const char* kSqlDivergenciasAdvertencia = R"sql(
SELECT /*PRG #1754*/ COUNT(*) TOTAL FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND TIPO = 'A' AND SITUACAO <> 'R'
)sql";

double ValorFechamento(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

// The closing's refusal: an exception for the XML import, which records the
// note as imported with inconsistencies; the message and the silent abort
// for the clerk.
[[noreturn]] void RecusaFechamento(const std::string& mensagem, TMsgDlgType tipo = mtError) {
  if (NotaGeradaImportacao) throw Exception(mensagem);
  Recusa(mensagem, tipo);
}

}  // namespace

std::string TF_Nota_Entrada_Detalhe_Novo::ExtraiSituacaoSefaz(const std::string& texto) {
  const auto barra = texto.rfind('|');
  return barra == std::string::npos ? std::string() : texto.substr(barra + 1);
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const std::string& acao) {
  return InventarioBloqueiaNotaEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                       acao);
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaApuracaoFechada(const Variant& nota) {
  return ApuracaoFechadaBloqueiaReabertura(nota);
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaAprovacaoFinanceira(const Variant& nota) {
  TQuery* n = Nota();
  const std::string origem = Texto(n, "ORIGEM");
  if (ValorOuZero(configuracao_.Valor("aprovacao_pagamento")) != 1 ||
      (origem != "M" && origem != "D" && origem != "R"))
    return;
  // The screen made its query empty; without its statement both
  // parameters read 0 and every approved title held the note closed.
  Q_ParametrosFinanceiro->SQL.SetText(kSqlParametrosFinanceiro);
  Reabre(Q_ParametrosFinanceiro, {{"codigo_empresa", n->FieldByName("CODIGO_EMPRESA")->Value()},
                                  {"data_entrada", n->FieldByName("DATA_ENTRADA")->Value()}});
  const bool aprovaNoFechamento =
      !Vazio(Q_ParametrosFinanceiro) &&
      ValorFechamento(Q_ParametrosFinanceiro, "APROVA_TITULO_FECHAMENTO_NOTA") != 0;
  const bool aprovacaoCriador =
      !Vazio(Q_ParametrosFinanceiro) &&
      ValorFechamento(Q_ParametrosFinanceiro, "PERMITE_APROVACAO_CRIADOR") != 0;
  VerificaAprovacaoReaberturaNotaEntrada(nota, origem, aprovaNoFechamento, aprovacaoCriador);
}

bool TF_Nota_Entrada_Detalhe_Novo::ApuraSituacaoDeFechamento() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  ValidaNotaEntrada(nota);
  obrigatorias_ = ValorOuZero(
      AbreQuery(kSqlDivergenciasObrigatorias, {{"SEQUENCIAL_NOTA", nota}})->Fields(0)->Value());
  advertencias_ = ValorOuZero(
      AbreQuery(kSqlDivergenciasAdvertencia, {{"SEQUENCIAL_NOTA", nota}})->Fields(0)->Value());
  // An imported note's unit costs follow its taxes; when they cannot be
  // worked out the note still closes, with a warning to look at them. One
  // press works the situation out more than once (the save's check, the
  // closing's trial and its write): the items are asked once, so their
  // refusal is told once, and the later runs take the same warning.
  if (ValorFechamento(n, "IMPORTADA") == 1) {
    if (!custoMedioRecusado_) {
      recalculandoCustoNoFechamento = true;
      ScopeExit fim([this] { recalculandoCustoNoFechamento = false; });
      try {
        atualizaDadosCustoMedioUnitario();
      } catch (const std::exception&) {
        if (EmEdicao(Q_Item_Entrada)) Q_Item_Entrada->Cancel();
        Q_Item_Entrada->CancelUpdates();
        custoMedioRecusado_ = pressoesFechamento_ > 0;
        advertencias_ = std::max(advertencias_, 1.0);
      }
    } else {
      advertencias_ = std::max(advertencias_, 1.0);
    }
  }
  return obrigatorias_ > 0 || advertencias_ > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaSituacaoDeFechamento() {
  TQuery* n = Nota();
  EditaNota(n);
  if (obrigatorias_ > 0) {
    n->FieldByName("SITUACAO")->SetAsString("D");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("DIVERGÊNCIAS");
  } else if (advertencias_ > 0) {
    n->FieldByName("SITUACAO")->SetAsString("V");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("ADVERTÊNCIAS");
  } else {
    n->FieldByName("SITUACAO")->SetAsString("F");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
    // The save that stores it closes the note, whichever press it is (the
    // save's own check closes a sound note): the service hears a closing,
    // not what an earlier press on this screen left.
    Tipo_Operacao = "I";
    EnviaWebHooks = "S";
  }
}

void TF_Nota_Entrada_Detalhe_Novo::MostraDivergencias(bool encontrou) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (encontrou) {
    if (NotaGeradaImportacao) {
      encontrouDivergencia = true;
    } else if (F_Consulta_Divergencia_Detalhe_Novo) {
      F_Consulta_Divergencia_Detalhe_Novo->AbreDivergencias(nota);
      F_Consulta_Divergencia_Detalhe_Novo->ShowModal();
    }
  }
  Reabre(Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  const std::string situacao = Texto(n, "SITUACAO");
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  BaixarDivergncias1->Enabled = situacao == "V";
  ReabrirDivergncias1->Enabled = false;
}

void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  TQuery* n = Nota();
  // A note not stored yet has nothing the validation could read: judged on
  // its empty rows it would pass as closed. Closing stores it first and
  // validates it then.
  if (n->State() == dsInsert) return;
  bool encontrou = false;
  NaTransacao(*n->Database(), [&] { encontrou = ApuraSituacaoDeFechamento(); });
  AplicaSituacaoDeFechamento();
  MostraDivergencias(encontrou);
}

TF_Nota_Entrada_Detalhe_Novo::TPressaoFechamento::TPressaoFechamento(
    TF_Nota_Entrada_Detalhe_Novo& Tela)
    : tela_(Tela) {
  ++tela_.pressoesFechamento_;
}

TF_Nota_Entrada_Detalhe_Novo::TPressaoFechamento::~TPressaoFechamento() {
  if (--tela_.pressoesFechamento_ == 0) tela_.custoMedioRecusado_ = false;
}

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TObject*) {
  // It saves the clerk's changes, then posts the situation and saves again.
  TF_Nota_Entrada_Novo::TGravacaoNota gravacao(lista_);
  TPressaoFechamento pressao(*this);
  TQuery* n = Nota();
  // 1.
  Tipo_Operacao = "N";
  EnviaWebHooks = "N";
  const Variant nota = NotaGeradaImportacao ? Variant(SequenceNotaEntradaImportacao)
                                            : n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const bool fechar = b_conferir_nota->Caption == "&Fechar Nota";
  const std::string especie = UpperCase(Texto(n, "ESPECIE"));
  const std::string chave = Texto(n, "CHAVE_ACESSO_NFE");
  // 2. The tax authority must have authorised the supplier's key.
  bool confirmaOperacao = false;
  if (fechar && ValorOuZero(configuracao_.Valor("valida_situacao_ne_fechamento")) == 1 &&
      especie == "NFE" && !chave.empty()) {
    const std::string retorno =
        AbreQuery(kSqlSituacaoSefaz, {{"pn_cod_empresa", Variant(Texto(n, "CODIGO_EMPRESA"))},
                                      {"pv_tipo_consulta", Variant(especie)},
                                      {"pv_chave", Variant(chave)}})
            ->Fields(0)
            ->AsString();
    if (retorno.find("AUTORIZADA") == std::string::npos)
      RecusaFechamento("Nota de Entrada " + Texto(n, "NOTA_ENTRADA") + ", Chave de Acesso " +
                       chave +
                       " não pode ser fechada, pois encontra-se com a situação na sefaz de: " +
                       ExtraiSituacaoSefaz(retorno) + "!");
    confirmaOperacao = AbreQuery(kSqlConfirmacaoManifesto, {{"chave", Variant(chave)}})->IsEmpty();
  }
  // 3. Returns whose weight loss no physical reception will count must be
  // adjusted in stock before the note closes.
  if (fechar && gbBoletimOcorrencia->Visible()) {
    Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
    const double limite =
        Vazio(Q_Parametros) ? 0 : ValorFechamento(Q_Parametros, "LIMITE_QUEBRA_PESO");
    if (QuebraPesoSemRecepcao(nota, limite)) {
      if (NotaGeradaImportacao)
        encontrouDivergencia = true;
      else
        Recusa(
            "Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!",
            mtError);
    }
  }
  // 4.
  if (!n->FieldByName("IMPORTACAO_CORVELLA_API")->IsNull())
    Recusa(
        "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
        "utilizar o cadastro de Manutenção Nota Entrada! ",
        mtError);
  // 5.
  VerificaRegraFinanceira();
  // 6.
  if (n->FieldByName("DATA_EMISSAO")->IsNull() && !NotaGeradaImportacao)
    Recusa("Data de Emissão deve ser preenchida! ", mtError);
  // 7. The clerk's own changes are saved first, as any save would.
  if (EmEdicao(n)) {
    Grava();
    EditaNota(n);
  }
  // 8. An imported note's tax lines are made again from its items; that is
  // written with the rest of the closing, below.
  const bool regeraTributacao = ValorFechamento(n, "IMPORTADA") == 1;
  // 9.
  if (Texto(n, "ORIGEM") == "A")
    Recusa(
        "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. "
        "Por favor Verifique.");
  // 10.
  std::string situacaoDevolucao;
  if (SituacaoDevolucaoVinculada(nota, situacaoDevolucao)) {
    if (situacaoDevolucao != "C" && Texto(n, "SITUACAO") == "F")
      Recusa(
          "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de "
          "Devolução. \r\nPor favor, verifique!",
          mtError);
    if (situacaoDevolucao == "C") {
      EditaNota(n);
      n->FieldByName("IMPORTADA")->SetValue(Variant(0));
    }
  }
  TDatabase& banco = *n->Database();
  // The clerk's own changes were saved above (7.): what the record holds
  // beyond the database now is this action's alone (10. may have begun it).
  // A refused action gives it all up, so the record shows what the database
  // holds and leaving asks nothing (a Yes would only try to store the
  // refused action again).
  auto restaura = [&] {
    if (EmEdicao(n)) n->Cancel();
    n->CancelUpdates();
    EditaNota(n);
    EnviaWebHooks = "N";
  };
  bool encontrou = false;
  try {
    // 13, 14: what refuses the action, before anything is written.
    if (fechar) {
      if (VerificaInventarioFinalizado("Fechar")) Abort();
    } else {
      if (VerificaInventarioFinalizado("Reabrir")) Abort();
      if (VerificaApuracaoFechada(nota)) Abort();
      VerificaAprovacaoFinanceira(nota);
    }
    // The situation closing gives: the validation is tried and undone, so
    // that the note's own rules can ask their questions before anything is
    // written.
    if (fechar) {
      banco.StartTransaction();
      try {
        if (regeraTributacao) RegeraTributacao(nota);
        encontrou = ApuraSituacaoDeFechamento();
      } catch (...) {
        banco.Rollback();
        throw;
      }
      banco.Rollback();
      AplicaSituacaoDeFechamento();
      Tipo_Operacao = "I";
    } else {
      // R8.
      EditaNota(n);
      ReabreSituacaoNotaEntrada(*n);
      Tipo_Operacao = "D";
      EnviaWebHooks = "S";
    }
    // The header checks refuse before anything is written.
    n->Post();
  } catch (...) {
    restaura();
    throw;
  }
  // The writes, all in the transaction the save commits; the save's hook
  // posts the webhook last, so a refused write tells the service nothing.
  try {
    NaTransacaoComLogWebhook(banco, [&] {
      ComReplicacaoComoEstava([&] {
        if (regeraTributacao) b_gera_tributacaoClick(b_gera_tributacao);
        if (fechar) {
          // 11.
          MarcaLotesDevolucaoNotaEntrada(nota, true);
          if (confirmaOperacao)
            ExecutaSQL(kSqlManifestoIndividual,
                       {{"pv_manifesto_tipo", Variant("1")},
                        {"pv_tipo_consulta", Variant(especie)},
                        {"pv_chave", Variant(chave)},
                        {"pv_codigo_empresa", n->FieldByName("CODIGO_EMPRESA")->Value()},
                        {"pv_justificativa", Variant("")}});
          // C2.
          ApuraSituacaoDeFechamento();
        } else {
          // R3 to R5.
          DesfazFechamentoNotaEntrada(nota, n->FieldByName("NOTA_ENTRADA")->Value(),
                                      n->FieldByName("SERIE")->Value());
          MarcaLotesDevolucaoNotaEntrada(nota, false);
        }
        // 15.
        Grava();
      });
    });
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    restaura();
    throw;
  }
  EditaNota(n);
  if (fechar) MostraDivergencias(encontrou);
  // 16.
  const Variant sequencial = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  Reabre(Q_DivergenciaRecepcaoFisica, {{"p_sequencial_nota_entrada", sequencial}});
  Reabre(Q_DivergenciaRecepcaoFisicaDet, {{"p_sequencial_nota", sequencial}});
  const std::string situacao = Texto(n, "SITUACAO");
  const bool editavel = situacao != "F" && situacao != "C" && situacao != "R" && situacao != "O";
  ativaDesativaTela(editavel);
  if (editavel) VerificaPropriedadeRural();
  if (PageControl1->ActivePage() == TabSheetCusto) {
    ReabreTitulos();
    controlaBotoesTitulosPagar();
  }
  b_baixar->SetEnabled(situacao == "D" || situacao == "V");
  ExibePainelConsultaChave();
  configuraTransporte();
}

}  // namespace vorta

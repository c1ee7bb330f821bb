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
#include "incoming/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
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

// The occurrence report's physical reception and its reason's weight loss.
constexpr const char* kSqlQuebraPesoBoletim = R"sql(
SELECT NVL(B.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA, NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA M
 WHERE M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
   AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
)sql";

constexpr const char* kSqlDivergenciaRecepcao = R"sql(
SELECT 1 FROM TABLE(VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:SEQUENCIAL_NOTA)) PPL WHERE PPL.DIFERENCA_AJUSTE_MANUAL >= 1
)sql";

constexpr const char* kSqlNotaDevolucao = R"sql(
SELECT NF.SITUACAO SITUACAO_DEVOLUCAO
  FROM VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO E, VORTA_MAT.NOTA_DEVOLUCAO D, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_NFE.NOTA_FISCAL NF
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO
   AND NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
)sql";

constexpr const char* kSqlLotesDevolucao = R"sql(
SELECT L.ID_LOTE_DEVOLUCAO FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.LOTE_DEVOLUCAO L
 WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
)sql";

constexpr const char* kSqlFimProcessoLotes = R"sql(
UPDATE VORTA_VEN.LOTE_DEVOLUCAO SET DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = USER WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 80)
)sql";

constexpr const char* kSqlReabreProcessoLotes = R"sql(
UPDATE VORTA_VEN.LOTE_DEVOLUCAO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 80)
)sql";

constexpr const char* kSqlApagaObsTitulos = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; VORTA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA); VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

constexpr const char* kSqlReabreRecepcao = R"sql(
BEGIN UPDATE VORTA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND SERIE = :SERIE; VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

constexpr const char* kSqlParametrosFinanceiro = R"sql(
SELECT P.*, :data_entrada + NVL(P.DIAS_MINIMO_VENCIMENTO, 0) DATA_VENCIMENTO
  FROM VORTA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa
)sql";

// The note's payables that went through financial approval: those linked
// to it, or, without links, those it made.
constexpr const char* kSqlTitulosAprovacao = R"sql(
SELECT T.SEQUENCIAL_TITULO_PAGAR, NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,
       T.SITUACAO_APROVACAO
  FROM VORTA_FIN.TITULO_PAGAR T
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE NVL(T.SITUACAO_APROVACAO, ' ') <> 'C'
   AND NVL(T.ORIGEM, ' ') NOT IN ('A', 'T')
   AND ((EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)
         AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                            WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA))
     OR (NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)
         AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA))
)sql";

constexpr const char* kSqlAlcadaUsuario = R"sql(
SELECT /*DB#376*/ 1
  FROM vorta_fin.titulo_pagar t, vorta_fin.especie_titulo e, vorta_ger.tipo_alcada ta,
       vorta_ger.alcada a, vorta_ger.alcada_hierarquia h, vorta_rh.funcionario f
 WHERE e.sequencial_especie_titulo = t.sequencial_especie_titulo
   AND ta.id_tipo_alcada = e.id_tipo_alcada
   AND a.id_alcada = ta.id_alcada
   AND h.id_alcada = a.id_alcada
   AND f.codigo_funcionario = h.codigo_funcionario
   AND f.username = USER
   AND h.tipo IN ('V', 'A')
   AND t.sequencial_titulo_pagar IN (SELECT numero FROM vorta.clausula_in WHERE chave = 10)
)sql";

constexpr const char* kSqlInventarioFinalizado = R"sql(
SELECT DISTINCT I.ID_INVENTARIO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA IE, VORTA_VEN.PRODUTO P,
       VORTA_MAT.MATERIAL M, VORTA_PCP.INVENTARIO_PRODUTO IP, VORTA_PCP.INVENTARIO I,
       VORTA_MAT.ALMOXARIFADO A, VORTA_PCP.PARAMETROS PP, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND I.ID_INVENTARIO = IP.ID_INVENTARIO
   AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND PP.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'
   AND I.SITUACAO = 2
   AND ((:ACAO = 'Fechar'
         AND ((PP.UTILIZA_DATA_BASE_INVENTARIO = 1 AND N.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))
           OR (PP.UTILIZA_DATA_BASE_INVENTARIO = 0 AND N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))))
     OR (:ACAO = 'Reabrir'
         AND ((PP.UTILIZA_DATA_BASE_INVENTARIO = 1 AND N.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)
           OR (PP.UTILIZA_DATA_BASE_INVENTARIO = 0
               AND (N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM)
                 OR (N.DATA_ENTRADA = TRUNC(N.DATA_CRIACAO) AND N.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))))))
 ORDER BY I.ID_INVENTARIO
)sql";

constexpr const char* kSqlApuracaoFechada = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_FIS.V_NOTA_ENTRADA_ICMS V, VORTA_FIS.APURACAO_ICMS A
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND A.CODIGO_EMPRESA = V.CODIGO_EMPRESA
           AND A.DATA_FECHAMENTO IS NOT NULL
           AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL) APURACAO_ICMS_IPI,
       (SELECT COUNT(*) FROM VORTA_FIS.V_NOTA_ENTRADA_PIS_COFINS V, VORTA_FIS.APURACAO_PIS_COFINS A
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND A.CODIGO_EMPRESA = V.CODIGO_EMPRESA
           AND A.DATA_FECHAMENTO IS NOT NULL
           AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL) APURACAO_PIS_COFINS
  FROM DUAL
)sql";

constexpr const char* kSqlValidarNota = R"sql(
BEGIN VORTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA); END;
)sql";

constexpr const char* kSqlConcatenaObsTitulos = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; VORTA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA); VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

constexpr const char* kSqlDivergenciasObrigatorias = R"sql(
SELECT /*PRG #1754*/ COUNT(*) TOTAL FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND TIPO = 'O' AND SITUACAO <> 'R'
)sql";

constexpr const char* kSqlDivergenciasAdvertencia = R"sql(
SELECT /*PRG #1754*/ COUNT(*) TOTAL FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND TIPO = 'A' AND SITUACAO <> 'R'
)sql";

double Valor(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

// The closing's refusal: an exception for the XML import, which records the
// note as imported with inconsistencies; the message and the silent abort
// for the clerk.
[[noreturn]] void RecusaFechamento(const std::string& mensagem, TMsgDlgType tipo = mtError) {
  if (NotaGeradaImportacao) throw Exception(mensagem);
  Recusa(mensagem, tipo);
}

void MarcaLotes(const Variant& nota, const char* sql) {
  auto lotes = AbreQuery(kSqlLotesDevolucao, {{"SEQUENCIAL_NOTA", nota}});
  if (lotes->IsEmpty()) return;
  LimpaClausulaIn(80);
  for (lotes->First(); !lotes->Eof(); lotes->Next())
    InsereClausulaIn(80, lotes->Fields(0)->Value());
  ExecutaSQL(sql);
}

}  // namespace

std::string TF_Nota_Entrada_Detalhe_Novo::ExtraiSituacaoSefaz(const std::string& texto) {
  const auto barra = texto.rfind('|');
  return barra == std::string::npos ? std::string() : texto.substr(barra + 1);
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const std::string& acao) {
  TQuery* n = Nota();
  auto inventarios =
      AbreQuery(kSqlInventarioFinalizado,
                {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"ACAO", Variant(acao)}});
  if (inventarios->IsEmpty()) return false;
  MessageDlg("Atenção! Não é possível " + acao + " a Nota pois existe o Inventário " +
                 inventarios->Fields(0)->AsString() +
                 " finalizado com data posterior a data de Entrada da Nota.",
             mtError, {mbOK});
  return true;
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaApuracaoFechada(const Variant& nota) {
  auto apuracao = AbreQuery(kSqlApuracaoFechada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  const bool icms = Valor(apuracao.get(), "APURACAO_ICMS_IPI") > 0;
  const bool pisCofins = Valor(apuracao.get(), "APURACAO_PIS_COFINS") > 0;
  if (!icms && !pisCofins) return false;
  std::string mensagem;
  if (icms && pisCofins)
    mensagem =
        "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!";
  else if (icms)
    mensagem =
        "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!";
  else
    mensagem =
        "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!";
  MessageDlg(mensagem, mtError, {mbOK});
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaAprovacaoFinanceira(const Variant& nota) {
  TQuery* n = Nota();
  const std::string origem = Texto(n, "ORIGEM");
  if (ValorOuZero(ValorConfiguracao("aprovacao_pagamento")) != 1 ||
      (origem != "M" && origem != "D" && origem != "R"))
    return;
  Reabre(Q_ParametrosFinanceiro, {{"codigo_empresa", n->FieldByName("CODIGO_EMPRESA")->Value()},
                                  {"data_entrada", n->FieldByName("DATA_ENTRADA")->Value()}});
  const bool aprovaNoFechamento =
      !Vazio(Q_ParametrosFinanceiro) &&
      Valor(Q_ParametrosFinanceiro, "APROVA_TITULO_FECHAMENTO_NOTA") != 0;
  const bool aprovacaoCriador = !Vazio(Q_ParametrosFinanceiro) &&
                                Valor(Q_ParametrosFinanceiro, "PERMITE_APROVACAO_CRIADOR") != 0;
  LimpaClausulaIn(10);
  auto titulos = AbreQuery(kSqlTitulosAprovacao, {{"SEQUENCIAL_NOTA", nota}});
  bool necessitaAprovacao = false;
  bool aprovado = false;
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    InsereClausulaIn(10, titulos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    necessitaAprovacao |= Valor(titulos.get(), "NECESSITA_APROVACAO") == 1;
    const std::string situacao = titulos->FieldByName("SITUACAO_APROVACAO")->AsString();
    aprovado |= situacao == "V" || situacao == "A";
  }
  const char* mensagem =
      "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da aprovação para depois reabrir a nota!";
  if (aprovaNoFechamento || !aprovado) return;
  if (!aprovacaoCriador && !necessitaAprovacao) Recusa(mensagem, mtError);
  if (aprovacaoCriador && necessitaAprovacao && AbreQuery(kSqlAlcadaUsuario)->IsEmpty())
    Recusa(mensagem, mtError);
}

bool TF_Nota_Entrada_Detalhe_Novo::ApuraSituacaoDeFechamento() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  ExecutaSQL(kSqlValidarNota, {{"SEQUENCIAL_NOTA", nota}});
  ComReplicacaoComoEstava([&] {
    ExecutaSQL(kSqlConcatenaObsTitulos, {{"SEQUENCIAL_NOTA", nota}});
  });
  obrigatorias_ = ValorOuZero(
      AbreQuery(kSqlDivergenciasObrigatorias, {{"SEQUENCIAL_NOTA", nota}})->Fields(0)->Value());
  advertencias_ = ValorOuZero(
      AbreQuery(kSqlDivergenciasAdvertencia, {{"SEQUENCIAL_NOTA", nota}})->Fields(0)->Value());
  // An imported note's unit costs follow its taxes; when they cannot be
  // worked out the note still closes, with a warning to look at them.
  if (Valor(n, "IMPORTADA") == 1) {
    recalculandoCustoNoFechamento = true;
    ScopeExit fim([this] { recalculandoCustoNoFechamento = false; });
    try {
      atualizaDadosCustoMedioUnitario();
    } catch (const std::exception&) {
      if (EmEdicao(Q_Item_Entrada)) Q_Item_Entrada->Cancel();
      Q_Item_Entrada->CancelUpdates();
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

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TObject*) {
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
  if (fechar && ValorOuZero(ValorConfiguracao("valida_situacao_ne_fechamento")) == 1 &&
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
    auto boletim = AbreQuery(kSqlQuebraPesoBoletim, {{"SEQUENCIAL_NOTA", nota}});
    const bool semRecepcao =
        boletim->IsEmpty() || Valor(boletim.get(), "GERA_RECEPCAO_FISICA") == 0;
    const bool quebraPeso = !boletim->IsEmpty() && Valor(boletim.get(), "QUEBRA_PESO") == 1;
    const double limite = Vazio(Q_Parametros) ? 0 : Valor(Q_Parametros, "LIMITE_QUEBRA_PESO");
    if (semRecepcao && quebraPeso && limite > 0 &&
        !AbreQuery(kSqlDivergenciaRecepcao, {{"SEQUENCIAL_NOTA", nota}})->IsEmpty()) {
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
  const bool regeraTributacao = Valor(n, "IMPORTADA") == 1;
  // 9.
  if (Texto(n, "ORIGEM") == "A")
    Recusa(
        "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. "
        "Por favor Verifique.");
  // 10.
  auto devolucao = AbreQuery(kSqlNotaDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (!devolucao->IsEmpty()) {
    const std::string situacaoDevolucao = devolucao->Fields(0)->AsString();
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
  // 12.
  const char* kMantidos[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                             "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};
  Variant mantidos[5];
  for (int i = 0; i < 5; ++i) mantidos[i] = n->FieldByName(kMantidos[i])->Value();
  // 13, 14: what refuses the action, before anything is written.
  if (fechar) {
    if (VerificaInventarioFinalizado("Fechar")) Abort();
  } else {
    if (VerificaInventarioFinalizado("Reabrir")) Abort();
    if (VerificaApuracaoFechada(nota)) Abort();
    VerificaAprovacaoFinanceira(nota);
  }
  TDatabase& banco = *n->Database();
  auto restaura = [&] {
    EditaNota(n);
    if (!mantidos[0].IsNull())
      for (int i = 0; i < 5; ++i) n->FieldByName(kMantidos[i])->SetValue(mantidos[i]);
    EnviaWebHooks = "N";
  };
  // The situation closing gives: the validation is tried and undone, so that
  // the note's own rules can ask their questions before anything is written.
  bool encontrou = false;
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
    n->FieldByName("SITUACAO")->SetAsString("A");
    n->FieldByName("DESCRICAO_SITUACAO")->SetAsString("Aberta");
    for (const char* campo :
         {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
      n->FieldByName(campo)->Clear();
    Tipo_Operacao = "D";
    EnviaWebHooks = "S";
  }
  try {
    n->Post();
    // The webhook goes before the writes, with no transaction open.
    WebhookReclassificacaoNotaEntrada(false);
  } catch (...) {
    restaura();
    throw;
  }
  // The writes, all in the transaction the save commits.
  banco.StartTransaction();
  try {
    ComReplicacaoComoEstava([&] {
      if (regeraTributacao) b_gera_tributacaoClick(b_gera_tributacao);
      if (fechar) {
        // 11.
        MarcaLotes(nota, kSqlFimProcessoLotes);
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
        ExecutaSQL(kSqlApagaObsTitulos, {{"SEQUENCIAL_NOTA", nota}});
        MarcaLotes(nota, kSqlReabreProcessoLotes);
        ExecutaSQL(kSqlReabreRecepcao, {{"NOTA_ENTRADA", n->FieldByName("NOTA_ENTRADA")->Value()},
                                        {"SERIE", n->FieldByName("SERIE")->Value()}});
      }
      // 15.
      Grava();
    });
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    // Nothing was written: the record shows again what the database holds.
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

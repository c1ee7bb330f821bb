// The note record of the earlier list: Q_Nota_Entrada with its statements,
// what happens when it opens, the defaults of a new note and the header
// rules a post runs, with the small datasets the list and the detail read.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// Every incoming note of the company, period and situations asked for. The
// CHAVE and DATA blocks are switched by the dataset's before-open handler.
constexpr const char* kSqlNotaEntrada = R"sql(
SELECT /*PRG# 1753*/ N.*,
       FU.NOME,
       EM.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ,
       F.UF UF_FORNECEDOR,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.UF UF_EMPRESA, P.CODIGO_PAIS,
       SUBSTR(T.DESCRICAO, 1, 40) NOME_CATEGORIA,
       NVL(T.OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,
       NVL(T.LIVRO_FISCAL, 0) LIVRO_FISCAL, NVL(T.CONTABILIZAR, 0) CONTABILIZAR,
       NVL(T.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,
       T.FRETE EH_FRETE, T.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA,
       T.NOTA_COMPLEMENTO CATEGORIA_NOTA_COMPLEMENTO,
       T.REGISTRO_88_GRF, T.CREDITO_CIAP, T.IMPORTACAO, T.EXIGE_ORDEM_COMPRA_ANIMAIS,
       T.EXIGE_OS_MNT_APLICACAO_DIRETA, T.DEVOLUCAO,
       N.SITUACAO SITUACAO_NOTA,
       DECODE(N.DATA_BAIXA_DIVERGENCIA, NULL,
              DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA',
                     'D', 'DIVERGÊNCIAS', 'V', 'ADVERTÊNCIAS', 'FECHADA'),
              'FECHADA') DESCRICAO_SITUACAO,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.ORGAO_PUBLICO,
       NVL(CI.UF, DECODE(F.CGC, NULL, C.UF, F.UF)) UF_CLIENTE_FORNECEDOR,
       DECODE(F.CGC, NULL, C.CODIGO_CLIENTE, F.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR,
       (SELECT COUNT(*) FROM VORTA_MAT.ENTRADA_TRANSFERENCIA ET
         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,
       I.DESCRICAO DESCRICAO_INDICE, PR.DESCRICAO DESC_PROPRIEDADE_RURAL,
       :CHAVE WP_CHAVE, :DATA_INICIAL WP_DATA_INICIAL, :DATA_FINAL WP_DATA_FINAL,
       TR.RAZAO_SOCIAL,
       DECODE(B.ID_BOLETIM_OCORRENCIA_DEV, NULL, NULL,
              'Pedido: ' || B.SEQUENCIAL_PEDIDO || ' - ' ||
              DECODE(B.OPERACAO, 'I', 'Integral', 'Parcial')) DESC_BOLETIM,
       MT.CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO_MODALIDADE_TRANSP,
       NVL(MT.UTILIZA_PLACA, 1) UTILIZA_PLACA,
       NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,
       MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,
       SUBSTR(DECODE(NFE.EMITENTE, 0, VORTA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF'),
                     VORTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE')), 1, 255) DESC_SITUACAO,
       DECODE(NFE.EMITENTE, 0, VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)),
              NULL) DESC_FORMA_EMISSAO,
       DECODE(NFE.ID_NOTA_FISCAL, NULL, NULL,
              NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI')) CRIACAO,
       CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE,
       NVL(EF.TIPO_ENTIDADE, EC.TIPO_ENTIDADE) TIPO_ENTIDADE,
       TI.NUMERO_TITULO, TI.VALOR VALOR_TITULO,
       SUBSTR(UPPER(TRIM(CO.DESCRICAO)), 1, 250) DESCRICAO_CONTRATO,
       TL.DESCRICAO DESC_TIPO_LIGACAO, TN.DESCRICAO DESC_GRUPO_TENSAO,
       CO1.DESCRICAO CID_ORIG_DESC, CD1.DESCRICAO CID_DEST_DESC,
       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,
       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,
       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,
       EC.ID_ENTIDADE,
       DECODE(T.DEVOLUCAO, 1,
              DECODE(EC.SIMPLES_NACIONAL, 1, 2, DECODE(C.CONSUMIDOR_FINAL, 1, 1, 0)),
              DECODE(EF.SIMPLES_NACIONAL, 1, 2, 0)) ENQUADRAMENTO,
       NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,
       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(E.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P,
       VORTA_MAT.CATEGORIA_NOTA_ENTRADA T, VORTA_FIN.INDICE I, VORTA_MAT.FORNECEDOR F,
       VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE EF, VORTA_VEN.ENTIDADE EC,
       VORTA_GER.EMPENHO EM, VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.MODELO_DOCUMENTO_EFD MD,
       VORTA_FIS.MODELO_DOCUMENTO_EFD MDC, VORTA_NFE.NOTA_FISCAL NFE,
       VORTA_VEN.V_PROPRIEDADE_RURAL PR, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI,
       VORTA_RH.FUNCIONARIO FU, VORTA_VEN.BOLETIM_OCORRENCIA_DEV B,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_MAT.MODALIDADE_TRANSPORTE MT,
       VORTA_FIS.CONTROLE_TIMBRADO CT, VORTA_FIN.CONTRATO CO, VORTA_FIN.TITULO_PAGAR TI,
       VORTA_FIS.V_TIPO_LIGACAO TL, VORTA_FIS.V_GRUPO_TENSAO TN, VORTA_FIN.CIDADE CO1,
       VORTA_FIN.CIDADE CD1
 WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0
   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND P.ID_PAIS = E.ID_PAIS
   AND T.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND I.CODIGO_INDICE = N.CODIGO_INDICE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND EF.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND EC.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND EM.CODIGO_EMPENHO (+) = N.CODIGO_EMPENHO
   AND O.CODIGO_OBJETO_CUSTO (+) = N.CODIGO_OBJETO_CUSTO
   AND MD.ID_MODELO_DOCUMENTO_EFD (+) = N.ID_MODELO_DOCUMENTO_EFD
   AND MDC.ID_MODELO_DOCUMENTO_EFD (+) = T.ID_MODELO_DOCUMENTO_EFD
   AND NFE.ID_NOTA_FISCAL (+) = N.ID_NOTA_FISCAL
   AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL
   AND CE.CEP (+) = PR.CEP
   AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE
   AND FU.CODIGO_FUNCIONARIO (+) = N.CODIGO_FUNCIONARIO
   AND B.ID_BOLETIM_OCORRENCIA_DEV (+) = N.ID_BOLETIM_OCORRENCIA_DEV
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA
   AND MT.ID_MODALIDADE_TRANSPORTE (+) = N.ID_MODALIDADE_TRANSPORTE
   AND CT.ID_CONTROLE_TIMBRADO (+) = N.ID_CONTROLE_TIMBRADO
   AND CO.ID_CONTRATO (+) = N.ID_CONTRATO
   AND TI.SEQUENCIAL_TITULO_PAGAR (+) = N.SEQUENCIAL_TITULO_PAGAR
   AND TL.CODIGO (+) = N.CODIGO_TIPO_LIGACAO
   AND TN.CODIGO (+) = N.CODIGO_GRUPO_TENSAO
   AND CO1.ID_CIDADE (+) = N.ORIGEM_FRETE
   AND CD1.ID_CIDADE (+) = N.DESTINO_FRETE
   AND (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND VORTA.PERMISSAO_EMPRESA(N.CODIGO_EMPRESA) = 1
   AND N.ORIGEM IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.DEVOLUCAO_CLIENTE DC
                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND ((:ABERTA = 'S' AND N.SITUACAO = 'A')
     OR (:DIVERGENTE = 'S' AND N.SITUACAO = 'D')
     OR (:ADVERTENCIA = 'S' AND N.SITUACAO = 'V')
     OR (:CANCELADA = 'S' AND N.SITUACAO = 'C')
     OR (:DENEGADA = 'S' AND N.SITUACAO = 'R')
     OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))
   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0
     OR EXISTS (SELECT 1 FROM VORTA_MAT.CATEGORIA_ENTRADA_USUARIO CU
                 WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA
                   AND CU.USUARIO = USER))
   /*CHAVE(I)*/ AND N.SEQUENCIAL_NOTA_ENTRADA = DECODE(:CHAVE, 0, N.SEQUENCIAL_NOTA_ENTRADA, :CHAVE) /*CHAVE(F)*/
   /*DATA(I)*/ AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL /*DATA(F)*/
)sql";

// The companies the clerk may see, and "<Todas>".
constexpr const char* kSqlEmpresas = R"sql(
SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL
 ORDER BY 2
)sql";

// There is no WHERE, and the caller reads only the row the cursor stands on, so the table is
// treated as holding a single row. Q_Nota_EntradaAfterOpen takes the country code from it to
// decide whether the note number gets a mask.
constexpr const char* kSqlConfigVorta = R"sql(
SELECT CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO FROM VORTA.CONFIG_VORTA
)sql";

// Keyed by company: Q_Nota_EntradaAfterOpen binds :CODIGO_EMPRESA and opens it again each time the
// list opens, so the mask follows the company chosen.
constexpr const char* kSqlNotaEntradaParametro = R"sql(
SELECT MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA
  FROM VORTA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The parameter here is P_CODIGO_EMPRESA, not CODIGO_EMPRESA as in the statement above; code that
// binds it must use this name.
constexpr const char* kSqlFluxoEntrada = R"sql(
SELECT FLUXO_ENTRADA FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :P_CODIGO_EMPRESA
)sql";

}  // namespace

// Creates the datasets the other methods of this part rely on, so it has to run before the list is
// opened or a note is posted. Within each group the query comes first, because the update object
// and the data source are given its pointer.
void TF_Nota_Entrada::CriaDatasets() {
  Q_Nota_Entrada = QueryDaTela(this, "Q_Nota_Entrada", kSqlNotaEntrada);
  // The select joins many tables, so inserts, changes and deletes go through three statements of
  // their own. A column added to the note has to be added there too: N.* brings it into the
  // record, but does not write it back.
  Upd_Nota_Entrada = AtualizacaoDaQuery(this, "Upd_Nota_Entrada", Q_Nota_Entrada,
                                        {.InsertSQL = kSqlInsereNotaEntrada,
                                         .ModifySQL = kSqlAlteraNotaEntrada,
                                         .DeleteSQL = kSqlExcluiNotaEntrada});
  DS_Nota_Entrada = FonteDe(this, "DS_Nota_Entrada", Q_Nota_Entrada);
  // The handlers capture this form and must be in place before the first open. Without the
  // before-open handler the text would run with both its CHAVE and DATA blocks active, and a
  // single note asked for by key would be hidden whenever its entry date lay outside the period.
  Q_Nota_Entrada->BeforeOpen = [this](TDataSet& d) { Q_Nota_EntradaBeforeOpen(d); };
  Q_Nota_Entrada->AfterOpen = [this](TDataSet& d) { Q_Nota_EntradaAfterOpen(d); };
  Q_Nota_Entrada->AfterInsert = [this](TDataSet& d) { Q_Nota_EntradaAfterInsert(d); };
  Q_Nota_Entrada->BeforePost = [this](TDataSet& d) { Q_Nota_EntradaBeforePost(d); };
  Q_Nota_Entrada->AfterPost = [this](TDataSet& d) { Q_Nota_EntradaAfterPost(d); };
  Q_Nota_Entrada->BeforeDelete = [this](TDataSet& d) { Q_Nota_EntradaBeforeDelete(d); };

  // The row with code 0, "<Todas>", fits the note query's test :CODIGO_EMPRESA = 0, which then
  // lets through the notes of every company the user has permission for.
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresas);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_ConfigVorta = QueryDaTela(this, "Q_ConfigVorta", kSqlConfigVorta);
  Q_NotaEntradaParametro = QueryDaTela(this, "Q_NotaEntradaParametro", kSqlNotaEntradaParametro);
  qryFluxoEntrada = QueryDaTela(this, "qryFluxoEntrada", kSqlFluxoEntrada);
  SP_DESCRICAO_SITUACAO_TELAS = make<TStoredProc>(this, "SP_DESCRICAO_SITUACAO_TELAS");
  SP_DESCRICAO_SITUACAO_TELAS->DatabaseName = "Data_Base";
  SP_DESCRICAO_SITUACAO_TELAS->StoredProcName = "VORTA_NFE.DESCRICAO_SITUACAO_TELAS";
  // SITUACAO goes in and comes out through the same parameter, so a call may replace the value
  // given; set it again before each execution. COR_LABEL is only returned.
  SP_DESCRICAO_SITUACAO_TELAS->Params.CreateParam(ftString, "SITUACAO", ptInputOutput);
  SP_DESCRICAO_SITUACAO_TELAS->Params.CreateParam(ftString, "COR_LABEL", ptOutput);
  Q_BuscaNFOrigem = QueryDaTela(this, "Q_BuscaNFOrigem", kSqlBuscaNFOrigem);
}

// Chooses which filter blocks the statement runs with. CHAVE = 4711 gives the key block alone,
// whatever the period; CHAVE = 0 with CheckBox6 checked gives the period alone; CHAVE = 0 with it
// unchecked gives neither, so only company, situation and permission limit the list. :CHAVE and
// both dates also stand in the select list as WP_ columns, so they need values even when their
// blocks are off.
void TF_Nota_Entrada::Q_Nota_EntradaBeforeOpen(TDataSet&) {
  // Switching a block rewrites the text, which drops the values given.
  std::vector<TParameterValue> valores = GuardaParametros(*Q_Nota_Entrada);
  Variant chave;
  for (const TParameterValue& v : valores)
    if (v.Name == "CHAVE") chave = v.Value;
  // 0 is the "no particular note" key, the same meaning the statement's DECODE gives it.
  const bool umaNota = ValorOuZero(chave) != 0;
  // Switched off first and on again only when wanted, so the result does not depend on what the
  // previous opening left in the text.
  AtivaCriterio(Q_Nota_Entrada, {"DATA"}, false);
  if (CheckBox6->Checked() && !umaNota) AtivaCriterio(Q_Nota_Entrada, {"DATA"}, true);
  // With key 0 the block would accept every note anyway through its DECODE; taking it out leaves
  // the same rows without the comparison.
  AtivaCriterio(Q_Nota_Entrada, {"CHAVE"}, umaNota);
  // Has to stay after the last switch, since a later one would lose the values again and the query
  // would open without its parameters.
  RestauraParametros(*Q_Nota_Entrada, valores);
}

// Sets what depends on an open dataset: the parameter row of the company and the formats of the
// note's fields. The configuration is opened once and kept, while the company's parameters are
// read at every opening because the selected company may have changed.
void TF_Nota_Entrada::Q_Nota_EntradaAfterOpen(TDataSet& ds) {
  if (!Q_ConfigVorta->Active()) Q_ConfigVorta->Open();
  // "<Todas>" selects 0, which has no parameters of its own, so the current company's are used.
  // The mask is one for the whole list: with all companies shown, their notes all appear in the
  // current company's format.
  double empresa = EmpresaSelecionada();
  if (empresa <= 0) empresa = ValorOuZero(EmpresaAtual());
  // Closed before the new value is bound, as an open query would go on showing the former
  // company's row.
  Q_NotaEntradaParametro->Close();
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_NotaEntradaParametro->Open();
  // The number is masked only under this country code; otherwise its format is left as it was. The
  // same text serves display and typing, so what is shown and what is entered agree.
  if (ValorOuZero(Q_ConfigVorta->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860) {
    TField* numero = ds.FieldByName("NOTA_ENTRADA");
    numero->DisplayFormat =
        Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
    numero->EditMask = numero->DisplayFormat;
  }
  // A field missing from the dataset is skipped instead of failing. The format groups thousands
  // and keeps two decimals: 1234.5 shows as 1,234.50 and 0 as 0.00, with the separators of the
  // locale.
  for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS",
                            "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"})
    if (TField* f = ds.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
  for (const char* campo :
       {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    if (TField* f = ds.FindField(campo)) f->DisplayFormat = ",0.00";
  if (TField* f = ds.FindField("CHAVE_ACESSO_NFE")) f->EditMask = kMascaraChaveAcesso;
}

// A new note needs a real company: the one chosen in the filter, or the current one when the
// filter stands on "<Todas>" (0). The remaining defaults come from the shared routine.
void TF_Nota_Entrada::Q_Nota_EntradaAfterInsert(TDataSet& ds) {
  double empresa = EmpresaSelecionada();
  if (empresa == 0) empresa = ValorOuZero(EmpresaAtual());
  PreencheNovaNotaEntrada(ds, empresa);
}

// True only when the detail screen exists, its key field is enabled and the note's document model
// is flagged electronic. The tests run in that order, so the database is asked for the model only
// when the clerk could fill in the key; without the detail screen no key is demanded.
bool TF_Nota_Entrada::ExigeChaveAcesso() {
  TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe;
  return d && d->DBEdit_ChaveAcessoNFe->Enabled() &&
         ValorOuZero(BuscaValorCampo(
             "VORTA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD",
             Q_Nota_Entrada->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value())) == 1;
}

// Runs on the query created in CriaDatasets. The header rules reach it through the callback
// Q_Nota_EntradaBeforePost hands them, so they need not know this form.
TRetornoNFOrigem TF_Nota_Entrada::BuscaNFOrigem(const TRetornoNFOrigem& nota) {
  return BuscaNFOrigemNota(Q_BuscaNFOrigem, nota);
}

// Collects what the shared header rules need into one context and runs them before the record is
// written. Nothing is returned to this method, so a refusal can stop the post only by raising an
// exception.
void TF_Nota_Entrada::Q_Nota_EntradaBeforePost(TDataSet& n) {
  TContextoCabecalhoNota c;
  // A post can happen with no detail screen created; the context then keeps its own defaults for
  // this whole block. With one, plain values are copied as they stand now, while the lambdas act
  // on the screen when the rules call them.
  if (TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe) {
    c.exibindo = d->Visible();
    // Tells how the screen is shown, not what SITUACAO holds: it is the opposite of the flag the
    // detail keeps for being editable.
    c.fechada = d->NotaFechada();
    c.erroChaveSefaz = d->ErroChaveAcessoSefaz;
    c.nfeProdutorRural = d->vNFE_Produtor_Rural;
    // The edit holds a supplier, or a customer on a return, so its current field name and caption
    // go along with it. The rules can then check and name the right party without working out
    // which kind of note this is.
    c.edtEmitente = d->DBEdit1;
    c.campoEmitente = d->DBEdit1->DataField();
    c.rotuloEmitente = d->Label1->Caption;
    c.edtModelo = d->DBEdtModeloDocumento;
    c.edtChave = d->DBEdit_ChaveAcessoNFe;
    c.edtSerie = d->DBEdit3;
    // An edit on a hidden page cannot take the focus, so the rules get a way to bring the data
    // page forward first. The model and the key use the same page and share the one lambda.
    auto dados = [d] { d->PageControl1->SetActivePage(d->TabSheetDados); };
    c.mostraAbaModelo = dados;
    c.mostraAbaChave = dados;
    c.planoContasUnificado = d->plano_contas_unificado;
    // Adapts the account from a Variant to the double the detail's method takes; an account
    // without a value goes in as 0.
    c.verificaContaContabil = [d](const Variant& empenho) {
      d->verifica_conta_contabil(ValorOuZero(empenho));
    };
    c.contratoDespesa = d->contrato_despesa;
    c.semOrdensAnimais = d->SemOrdensCompraAnimais();
    c.numeroNFe = d->Q_NumeroNFe;
  }
  // The category's flag is read at the post: the category may have been
  // changed since the screen was shown.
  c.validarEmissaoCompra = F_Nota_Entrada_Detalhe
                               ? F_Nota_Entrada_Detalhe->validar_emissao_compra()
                               : ValorOuZero(BuscaValorCampo(
                                     "VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
                                     "VALIDAR_EMISSAO_ORDEM_COMPRA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                     n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())) == 1;
  c.situacaoNfe = SituacaoNFeDaNotaEntrada;
  c.fluxoEntrada = vFluxoEntrada;
  c.empresaSelecionada = EmpresaSelecionada();
  // Passed as callbacks, so the lookups behind them run only if a rule asks, and then on the
  // values the note has at that moment.
  c.exigeChaveAcesso = [this] { return ExigeChaveAcesso(); };
  c.buscaNFOrigem = [this](const TRetornoNFOrigem& nota) { return BuscaNFOrigem(nota); };
  // Both settings must be 1; any other value in either leaves the numbering of returns unblocked.
  c.bloqueiaNumeracaoDevolucao = utiliza_nfe == 1 && tipo_ambiente == 1;
  // These two are fixed for this list and depend neither on the note nor on its category, so they
  // hold for every post made through it.
  c.origemComplementoAoFechar = true;
  c.municipiosFreteEmAberto = true;
  // Comes last because the rules read the context as it is now; anything set after this call would
  // have no effect on the post.
  VerificaCabecalhoNotaEntrada(n, c);
}

// Once saved, the category and the company are closed for change and greyed, each only if it holds
// a value. This method never opens them again, and one detail instance serves every note, so their
// state for the next note is not settled here.
void TF_Nota_Entrada::Q_Nota_EntradaAfterPost(TDataSet& n) {
  if (TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe) {
    if (!Trim(n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString()).empty()) {
      d->DBEdit28->SetEnabled(false);
      d->DBEdit28->Color = clMenu;
    }
    if (!Trim(n.FieldByName("CODIGO_EMPRESA")->AsString()).empty()) {
      d->DBEdit5->SetEnabled(false);
      d->DBEdit5->Color = clMenu;
    }
  }
  // Runs for every saved note, with or without the detail screen.
  AposGravarNotaEntrada(n);
}

// Runs before the delete statement is sent, so an exception raised by the check leaves the note in
// place.
void TF_Nota_Entrada::Q_Nota_EntradaBeforeDelete(TDataSet& n) { VerificaExclusaoNotaEntrada(n); }

}  // namespace vorta

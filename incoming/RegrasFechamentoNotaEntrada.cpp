#include "incoming/RegrasFechamentoNotaEntrada.h"

#include <memory>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasReplicacao.h"
#include "frame/U_Login_Confirmacao.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"
#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

const char* const kSqlPermissaoBaixarDivergencias = R"sql(
SELECT * FROM VORTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND USUARIO = TRIM(UPPER(:USUARIO))
)sql";

namespace {

constexpr const char* kSqlPermiteBaixar = R"sql(
SELECT NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0) FROM VORTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlFormaBaixar = R"sql(
SELECT NVL(FORMA_BAIXAR_DIVERGENCIA, 0) FROM VORTA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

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

// The same, of the inventories of a count by product only: a count by
// address or by pallet, or an inventory of another kind, leaves the notes
// free.
constexpr const char* kSqlInventarioContagemFinalizado = R"sql(
SELECT DISTINCT I.ID_INVENTARIO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA IE, VORTA_VEN.PRODUTO P,
       VORTA_MAT.MATERIAL M, VORTA_PCP.INVENTARIO_PRODUTO IP, VORTA_PCP.INVENTARIO I,
       VORTA_PCP.OPERACAO_INVENTARIO O, VORTA_MAT.ALMOXARIFADO A, VORTA_PCP.PARAMETROS PP,
       VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND I.ID_INVENTARIO = IP.ID_INVENTARIO
   AND O.ID_OPERACAO_INVENTARIO = I.ID_OPERACAO_INVENTARIO
   AND O.TIPO_OPERACAO = 'C'
   AND O.REALIZAR_CONTAGEM_ENDERECO = 0
   AND O.REALIZAR_CONTAGEM_PALLET = 0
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

constexpr const char* kSqlItemEntradaComposto = R"sql(
select 1
  from vorta_mat.nota_entrada ne, vorta_mat.item_entrada_composto i, vorta_mat.item_entrada ie,
       vorta_mat.material material_nota, vorta_mat.material material_entrada,
       vorta_mat.conta_corrente_estoque cc, vorta_fis.tipo_item_efd tie,
       vorta_ven.produto produto_nota, vorta_ven.produto produto_entrada
 where i.sequencial_item_entrada = ie.sequencial_item_entrada
   and i.codigo_material = material_entrada.codigo_material
   and ie.codigo_material = material_nota.codigo_material
   and cc.sequencial_material = i.sequencial_estoque
   and material_nota.codigo_material = produto_nota.codigo_material
   and material_entrada.codigo_material = produto_entrada.codigo_material
   and i.sequencial_nota_entrada = ne.sequencial_nota_entrada
   and material_entrada.id_tipo_item_efd = tie.id_tipo_item_efd
   and ne.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

}  // namespace

// The comparison itself lives in the database, one row per material.
const char* const kSqlRecepcaoFisicaNotaEntrada = R"sql(
SELECT PPL.*, SUBSTR(PPL.CODIGO_MATERIAL||' - '||PPL.DESCRICAO_MATERIAL,1,255) PRODUTO, LPAD(REPLACE(TO_CHAR(NVL(PPL.TOLERANCIA, 0), '990.00'), '.', ',') ||'%', 9, ' ') TOLERANCIA_DESC FROM TABLE(VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA)) PPL ORDER BY PPL.CODIGO_MATERIAL
)sql";

// The components of the note's composite items, each source adding its own
// pair of columns; kilos count only for materials counted in "KG".
const char* const kSqlRecepcaoFisicaDetNotaEntrada = R"sql(
SELECT /*PRG #1754*/ SUBSTR(X.CODIGO_MATERIAL || ' - ' || M.NOME, 1, 255) PRODUTO,
       M.NOME DESCRICAO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA UNIDADE, PAI.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL,
       SUM(X.QTDE_NOTA) QTDE_NOTA,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_NOTA ELSE 0 END) PESO_NOTA,
       SUM(X.QTDE_RECEPCAO) QTDE_RECEPCAO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_RECEPCAO ELSE 0 END) PESO_RECEPCAO,
       SUM(X.QTDE_REFATURAMENTO) QTDE_REFATURAMENTO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_REFATURAMENTO ELSE 0 END) PESO_REFATURAMENTO,
       SUM(X.QTDE_COMPLEMENTO) QTDE_COMPLEMENTO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_COMPLEMENTO ELSE 0 END) PESO_COMPLEMENTO,
       SUM(X.QTDE_DEVOLUCAO) QTDE_DEVOLUCAO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_DEVOLUCAO ELSE 0 END) PESO_DEVOLUCAO,
       SUM(X.QTDE_AJUSTE_ENTRADA) QTDE_AJUSTE_ENTRADA,
       SUM(X.QTDE_AJUSTE_SAIDA) QTDE_AJUSTE_SAIDA
  FROM (SELECT I.CODIGO_MATERIAL, NVL(I.QUANTIDADE, 0) QTDE_NOTA, NVL(I.QUANTIDADE, 0) PESO_NOTA,
               0 QTDE_RECEPCAO, 0 PESO_RECEPCAO, 0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO,
               0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO,
               0 QTDE_AJUSTE_ENTRADA, 0 QTDE_AJUSTE_SAIDA
          FROM VORTA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
        UNION ALL
        SELECT R.CODIGO_MATERIAL, 0, 0, NVL(R.QUANTIDADE, 0), NVL(R.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_VEN.RECEPCAO_PRODUTO RP,
               VORTA_VEN.ITEM_RECEPCAO_MATERIAL R
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA
           AND RP.SERIE = N.SERIE
           AND R.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 0, 0, NVL(IP.QUANTIDADE, 0), NVL(IP.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_VEN.RECEPCAO_PRODUTO RP,
               VORTA_VEN.ITEM_RECEPCAO_PRODUTO IP, VORTA_VEN.PRODUTO P
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA
           AND RP.SERIE = N.SERIE
           AND RP.ID_ENTIDADE = F.ID_ENTIDADE
           AND IP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 0, 0, 0, 0, NVL(IP.QUANTIDADE, 0), NVL(IP.QUANTIDADE_PESO, 0),
               0, 0, 0, 0, 0, 0
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_PEDIDO_REFATURADO BR,
               VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND NVL(B.REFATURAMENTO, 0) = 1
           AND NVL(B.RECEPCAO_FISICA, 0) = 0
           AND BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND IP.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO
           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 0, 0, NVL(L.QUANTIDADE, 0), NVL(L.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
               VORTA_VEN.ITEM_LOTE_DEVOLUCAO L, VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND L.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM
           AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT I.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, NVL(I.QUANTIDADE, 0), NVL(I.QUANTIDADE, 0),
               0, 0, 0, 0
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA C, VORTA_MAT.ITEM_ENTRADA I
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND C.NOTA_COMPLEMENTO = N.NOTA_ENTRADA
           AND C.SERIE_COMPLEMENTO = N.SERIE
           AND C.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND C.SITUACAO = 'F'
           AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
        UNION ALL
        SELECT D.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, 0, 0, NVL(D.QUANTIDADE, 0), NVL(D.PESO, 0), 0, 0
          FROM VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO E, VORTA_MAT.ITEM_NOTA_DEVOLUCAO D
         WHERE E.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO
        UNION ALL
        SELECT A.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               CASE WHEN NVL(A.TIPO_MOVIMENTO, 'E') <> 'S' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END,
               CASE WHEN A.TIPO_MOVIMENTO = 'S' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END
          FROM VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A
         WHERE A.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA) X,
       (SELECT DISTINCT PP.CODIGO_MATERIAL CODIGO_MATERIAL_PAI, PF.CODIGO_MATERIAL
          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_VEN.PRODUTO PP, VORTA_VEN.COMPOSICAO CO,
               VORTA_VEN.PRODUTO PF
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND PP.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND CO.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
           AND PF.SEQUENCIAL_PRODUTO = CO.SEQUENCIAL_PRODUTO_FILHO) PAI,
       VORTA_MAT.MATERIAL M
 WHERE PAI.CODIGO_MATERIAL = X.CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = X.CODIGO_MATERIAL
 GROUP BY X.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, PAI.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL
 ORDER BY PAI.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL
)sql";

void ReabreSituacaoNotaEntrada(TDataSet& Nota) {
  Nota.FieldByName("SITUACAO")->SetAsString("A");
  Nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString("Aberta");
  for (const char* campo :
       {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
    Nota.FieldByName(campo)->Clear();
}

bool InventarioBloqueiaNotaEntrada(const Variant& SequencialNota, const std::string& Acao,
                                   bool SoContagemProduto) {
  if (Acao != "Fechar" && Acao != "Reabrir") return false;
  auto inventarios =
      AbreQuery(SoContagemProduto ? kSqlInventarioContagemFinalizado : kSqlInventarioFinalizado,
                {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}, {"ACAO", Variant(Acao)}});
  if (inventarios->IsEmpty()) return false;
  MessageDlg("Atenção! Não é possível " + Acao + " a Nota pois existe o Inventário " +
                 inventarios->Fields(0)->AsString() +
                 " finalizado com data posterior a data de Entrada da Nota.",
             mtError, {mbOK});
  return true;
}

bool ApuracaoFechadaBloqueiaReabertura(const Variant& SequencialNota) {
  auto apuracao = AbreQuery(kSqlApuracaoFechada, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
  const bool icms = ValorOuZero(apuracao->FieldByName("APURACAO_ICMS_IPI")->Value()) > 0;
  const bool pisCofins = ValorOuZero(apuracao->FieldByName("APURACAO_PIS_COFINS")->Value()) > 0;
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

void VerificaAprovacaoReaberturaNotaEntrada(const Variant& SequencialNota,
                                            const std::string& Origem, bool AprovaNoFechamento,
                                            bool AprovacaoCriador) {
  if (ValorOuZero(ValorConfiguracao("aprovacao_pagamento")) != 1 ||
      (Origem != "M" && Origem != "D" && Origem != "R"))
    return;
  LimpaClausulaIn(10);
  auto titulos = AbreQuery(kSqlTitulosAprovacao, {{"SEQUENCIAL_NOTA", SequencialNota}});
  bool necessitaAprovacao = false;
  bool aprovado = false;
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    InsereClausulaIn(10, titulos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    necessitaAprovacao |= ValorOuZero(titulos->FieldByName("NECESSITA_APROVACAO")->Value()) == 1;
    const std::string situacao = titulos->FieldByName("SITUACAO_APROVACAO")->AsString();
    aprovado |= situacao == "V" || situacao == "A";
  }
  const char* mensagem =
      "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da aprovação para depois reabrir a nota!";
  if (AprovaNoFechamento || !aprovado) return;
  if (!AprovacaoCriador && !necessitaAprovacao) Recusa(mensagem, mtError);
  if (AprovacaoCriador && necessitaAprovacao && AbreQuery(kSqlAlcadaUsuario)->IsEmpty())
    Recusa(mensagem, mtError);
}

bool SituacaoDevolucaoVinculada(const Variant& SequencialNota, std::string& Situacao) {
  auto devolucao = AbreQuery(kSqlNotaDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
  if (devolucao->IsEmpty()) return false;
  Situacao = devolucao->Fields(0)->AsString();
  return true;
}

bool QuebraPesoSemRecepcao(const Variant& SequencialNota, double LimiteQuebraPeso) {
  auto boletim = AbreQuery(kSqlQuebraPesoBoletim, {{"SEQUENCIAL_NOTA", SequencialNota}});
  const bool semRecepcao =
      boletim->IsEmpty() || ValorOuZero(boletim->FieldByName("GERA_RECEPCAO_FISICA")->Value()) == 0;
  const bool quebraPeso =
      !boletim->IsEmpty() && ValorOuZero(boletim->FieldByName("QUEBRA_PESO")->Value()) == 1;
  return semRecepcao && quebraPeso && LimiteQuebraPeso > 0 &&
         !AbreQuery(kSqlDivergenciaRecepcao, {{"SEQUENCIAL_NOTA", SequencialNota}})->IsEmpty();
}

void MarcaLotesDevolucaoNotaEntrada(const Variant& SequencialNota, bool Fechando) {
  auto lotes = AbreQuery(kSqlLotesDevolucao, {{"SEQUENCIAL_NOTA", SequencialNota}});
  if (lotes->IsEmpty()) return;
  LimpaClausulaIn(80);
  for (lotes->First(); !lotes->Eof(); lotes->Next())
    InsereClausulaIn(80, lotes->Fields(0)->Value());
  ExecutaSQL(Fechando ? kSqlFimProcessoLotes : kSqlReabreProcessoLotes);
}

void DesfazFechamentoNotaEntrada(const Variant& SequencialNota, const Variant& Numero,
                                 const Variant& Serie) {
  ComReplicacaoComoEstava([&] {
    ExecutaSQL(kSqlApagaObsTitulos, {{"SEQUENCIAL_NOTA", SequencialNota}});
    ExecutaSQL(kSqlReabreRecepcao, {{"NOTA_ENTRADA", Numero}, {"SERIE", Serie}});
  });
}

void ValidaDivergenciasNotaEntrada(const Variant& SequencialNota) {
  ExecutaSQL(kSqlValidarNota, {{"SEQUENCIAL_NOTA", SequencialNota}});
}

void ValidaNotaEntrada(const Variant& SequencialNota) {
  ValidaDivergenciasNotaEntrada(SequencialNota);
  ComReplicacaoComoEstava([&] {
    ExecutaSQL(kSqlConcatenaObsTitulos, {{"SEQUENCIAL_NOTA", SequencialNota}});
  });
}

bool NotaPossuiItemCompostoEntrada(const Variant& SequencialNota) {
  return !AbreQuery(kSqlItemEntradaComposto, {{"sequencial_nota_entrada", SequencialNota}})
              ->IsEmpty();
}

void PostaReclassificacaoNotaEntrada(double SequencialNota, const std::string& Operacao,
                                     TDatabase* Transacao) {
  try {
    auto reclassificacao = std::make_unique<TReclassificacao>();
    reclassificacao->Transacao = Transacao;
    const std::string resultado =
        reclassificacao->Post_Reclassificacao(FloatToStr(SequencialNota), Operacao, "NF", "N");
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks " + std::string(e.what()));
  }
}

double FormaBaixarDivergenciasNotaEntrada(const Variant& Empresa) {
  auto q = AbreQuery(kSqlFormaBaixar, {{"CODIGO_EMPRESA", Empresa}});
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

void ConfirmaUsuarioBaixaDivergencias(const Variant& Empresa) {
  auto permite = AbreQuery(kSqlPermiteBaixar, {{"CODIGO_EMPRESA", Empresa}});
  if (permite->IsEmpty() || ValorOuZero(permite->Fields(0)->Value()) != 1) return;
  Owned<TF_Login_Confirmacao> login(make<TF_Login_Confirmacao>(&Application()));
  login->ShowModal();
  if (!login->conectou) Abort();
  if (AbreQuery(kSqlPermissaoBaixarDivergencias,
                {{"CODIGO_EMPRESA", Empresa}, {"USUARIO", Variant(login->current_user)}})
          ->IsEmpty())
    Recusa(
        "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba Compras, sub-aba Usuários!");
}

std::string JustificativaBaixaDivergencias() {
  Owned<TF_Consulta_Divergencia_Baixar> dialogo(
      make<TF_Consulta_Divergencia_Baixar>(&Application(), "F_Consulta_Divergencia_Baixar"));
  if (dialogo->ShowModal() != mrOk) return {};
  return dialogo->Memo1->Text();
}

}  // namespace vorta

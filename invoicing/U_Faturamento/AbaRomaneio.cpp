/*
 * Keeps the romaneio being built in two memory tables: Q_RomaneioTMP for the header row and
 * Q_Pedido_RomaneioTMP for the orders, whose row order is the loading order. CriaAbaRomaneio makes
 * the datasets and controls, and AbreAbaRomaneio, the chooser and the buttons then fill, change or
 * empty those tables. The text of edtRomaneio, "Novo" or a stored number, decides whether adding
 * and removing orders stays in memory or updates the order rows at once. After changing the orders
 * a handler refreshes the left list, which leaves out those in memory, and then calls
 * HabilitaEdicaoRomaneio. btnGravaRomaneioClick asks about overdue clients first and then writes
 * and checks the rest in one transaction.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Login_Confirmacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"

// The " Romaneio " tab: a romaneio assembled in memory from the expedited
// orders, with its header and transport data, and written whole when the
// clerk releases it for invoicing.

namespace vorta {

using namespace faturamento;

namespace {

// The columns both order grids of the tab show, for orders aliased P. An
// item weighs its weighed kilograms, or the ordered quantity in kilograms
// when nothing was weighed; it is worth what was shipped, or what was ordered
// when nothing was shipped yet, times the price, rounded to cents. The
// representative's own orders of a day are counted per sales team, orders
// without a team as one.
constexpr const char* kColunasPedidoRomaneio = R"sql(
SELECT 0 SELECIONA, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,
       P.DATA_EMISSAO, P.DATA_ENTREGA,
       (SELECT NVL(SUM(CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) <> 0 THEN IP.QUANTIDADE_PESO
                            WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
                            ELSE NVL(IP.QUANTIDADE, 0) END), 0)
          FROM VORTA_VEN.ITEM_PEDIDO IP LEFT JOIN VORTA_VEN.PRODUTO PR
            ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT NVL(SUM(ROUND(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND PR.UNIDADE = 'KG' THEN
                                    DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0,
                                           NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0),
                                           IP.QUANTIDADE_PESO)
                                  WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN
                                    DECODE(NVL(IP.QUANTIDADE_EXPEDIDO, 0), 0,
                                           NVL(IP.QUANTIDADE, 0), IP.QUANTIDADE_EXPEDIDO)
                                  ELSE DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0,
                                              NVL(IP.QUANTIDADE, 0), IP.QUANTIDADE_PESO) END
                             * NVL(IP.VALOR_UNITARIO, 0), 2)), 0)
          FROM VORTA_VEN.ITEM_PEDIDO IP LEFT JOIN VORTA_VEN.PRODUTO PR
            ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
       P.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA),
              1, 60) NOME_CLIENTE,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL
            THEN LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE || '/' || LE.UF
            ELSE NVL(E.ENDERECO, C.ENDERECO) || ' - ' || NVL(E.NUMERO, C.NUMERO) || ' ,' ||
                 NVL(E.CIDADE, C.CIDADE) || '/' || NVL(E.UF, C.UF) END LOCAL_ENTREGA,
       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, E.CIDADE, E.BAIRRO,
       P.ORDEM_CARREGAMENTO, TC.COMPOSICAO,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
               VORTA_FIN.TIPO_COMISSAO T2, VORTA_FIN.CLIENTE C2
         WHERE P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA
           AND P2.DATA_EMISSAO = P.DATA_EMISSAO
           AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)
           AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
           AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
           AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE AND C2.ID_ENTIDADE = R2.ID_ENTIDADE
           AND NVL(P2.SITUACAO, 'A') <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL) QTDE_VAZODAZO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP
         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP
         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IP.EXPEDIDO = 1) COUNT_EXPEDIDO
  FROM VORTA_VEN.PEDIDO P
  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA
  LEFT JOIN VORTA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN VORTA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
)sql";

// The expedited orders still without a romaneio, every item shipped; the
// orders already taken in memory are left out at /*FILTRO_ADICIONADOS*/.
const std::string kSqlPedidosExpedidos = std::string(kColunasPedidoRomaneio) + R"sql(
 WHERE P.SITUACAO = 'A' AND P.EXPEDIDO = 1
   AND P.SEQUENCIAL_ROMANEIO IS NULL
/*FILTRO_ADICIONADOS*/
   AND (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP
         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) > 0
   AND (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP
         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           AND NVL(IP.EXPEDIDO, 0) <> 1) = 0
 ORDER BY P.NUMERO_PEDIDO DESC
)sql";

// The orders of the chosen romaneio, in loading order.
const std::string kSqlBuscaPedidosRomaneio = std::string(kColunasPedidoRomaneio) + R"sql(
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
 ORDER BY P.ORDEM_CARREGAMENTO
)sql";

// The chooser: "Novo", then the company's romaneios not cancelled that still
// have orders to invoice or miss the plate's state or the seal.
constexpr const char* kSqlRomaneiosNaoFaturados = R"sql(
SELECT * FROM (
SELECT 1 IDX, 'Novo' NUMERO, 0 SEQUENCIAL_ROMANEIO, 0 CODIGO_EMPRESA, NULL DATA,
       NULL QTDE_PEDIDOS, NULL OBSERVACOES FROM DUAL
UNION ALL
SELECT 2 IDX, TO_CHAR(R.SEQUENCIAL_ROMANEIO) NUMERO, R.SEQUENCIAL_ROMANEIO,
       R.CODIGO_EMPRESA, R.DATA,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD
         WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QTDE_PEDIDOS,
       R.OBSERVACOES
  FROM VORTA_VEN.ROMANEIO R
 WHERE (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)
   AND NVL(R.SITUACAO, 'A') <> 'C'
   AND ((SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD
          WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND PD.SITUACAO = 'F') <
        (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD
          WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
        OR R.UF_PLACA IS NULL OR R.NUMERO_LACRE IS NULL))
 ORDER BY IDX, DATA DESC, SEQUENCIAL_ROMANEIO DESC
)sql";

// The chosen romaneio with the names beside its codes. The driver's is the
// employee's: it stands after the romaneio's own NOME_MOTORISTA, typed only
// for a driver who is no employee, and takes its place when copied.
constexpr const char* kSqlBuscaRomaneio = R"sql(
SELECT R.*, T.RAZAO_SOCIAL, EQ.DESCRICAO DESCRICAO_VEICULO, EQ.CAPACIDADE_CARGA,
       FM.NOME NOME_MOTORISTA, F1.NOME NOME_ENTREGADOR, F2.NOME NOME_ENTREGADOR2
  FROM VORTA_VEN.ROMANEIO R
  LEFT JOIN VORTA_VEN.TRANSPORTADORA T
    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN VORTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  LEFT JOIN VORTA_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN VORTA_RH.FUNCIONARIO F1 ON F1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR
  LEFT JOIN VORTA_RH.FUNCIONARIO F2 ON F2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2
 WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)
)sql";

// The freight modalities the NF-e layout version knows.
constexpr const char* kSqlModalidadePadrao = R"sql(
SELECT M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO
  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M
 WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)
 ORDER BY M.CODIGO_MODALIDADE_FRETE
)sql";

// The states a plate may be of.
constexpr const char* kSqlUF = R"sql(
SELECT UF FROM VORTA_MAT.ESTADO WHERE UF <> '.' ORDER BY UF
)sql";

// What the session's user may do with orders.
constexpr const char* kSqlPermissoes = R"sql(
SELECT VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS,
       ALTERA_PEDIDO_APROVADO, CANCELAR_PEDIDO, VISUALIZAR_REGIOES
  FROM VORTA_RH.FUNCIONARIO WHERE USERNAME LIKE USER
)sql";

// The cost object of an order's category.
constexpr const char* kSqlObjetoCusto = R"sql(
SELECT C.CODIGO_OBJETO_CUSTO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The company's freight when the first order has none.
constexpr const char* kSqlFretePadrao = R"sql(
SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The last loading position taken on the romaneio.
constexpr const char* kSqlMaiorOrdem = R"sql(
SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) ORDEM FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// An order put on the romaneio at its loading position.
constexpr const char* kSqlIncluiPedido = R"sql(
update /*PRG# 0231*/ vorta_ven.pedido
   set sequencial_romaneio = :sequencial_romaneio,
       usuario_inclusao_romaneio = :usuario_inclusao_romaneio,
       data_inclusao_romaneio = :data_inclusao_romaneio, ordem_carregamento = :ordem_carregamento
 where sequencial_pedido = :sequencial_pedido
)sql";

// An order taken off its romaneio.
constexpr const char* kSqlRetiraPedido = R"sql(
update /*PRG# 0231*/ vorta_ven.pedido
   set sequencial_romaneio = null, usuario_inclusao_romaneio = null, data_inclusao_romaneio = null
 where sequencial_pedido = :sequencial_pedido
)sql";

// The client's overdue boletos and duplicatas and returned cheques, when the
// company checks them on romaneios; the oldest first.
constexpr const char* kSqlClienteInadimplente = R"sql(
SELECT * FROM (
SELECT T.DATA_VENCIMENTO VENCIMENTO
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_VEN.PARAMETROS PA
 WHERE T.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO IN ('CO', 'CA')
   AND T.DATA_BAIXA IS NULL
   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)
   AND PA.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1
UNION ALL
SELECT C.DATA_VENCIMENTO VENCIMENTO
  FROM VORTA_FIN.CHEQUE_PRE C, VORTA_VEN.PARAMETROS PA
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1 FROM VORTA_FIN.MOVIMENTO_CHEQUE_PRE M
                WHERE M.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2
                  AND M.MOTIVO_DEVOLUCAO IS NOT NULL)
   AND PA.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1)
 ORDER BY VENCIMENTO
)sql";

// The client's name as the company shows it.
constexpr const char* kSqlNomeCliente = R"sql(
SELECT SUBSTR(VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(:CODIGO_CLIENTE, :CODIGO_EMPRESA), 1, 60)
       NOME FROM DUAL
)sql";

// The romaneio's own company refuses mixed freight modalities.
constexpr const char* kSqlValidaTipoFrete = R"sql(
SELECT NVL(PA.VALIDAR_TIPO_FRETE_ROMANEIO, 0) VALIDAR FROM VORTA_VEN.PARAMETROS PA,
       VORTA_VEN.ROMANEIO R
 WHERE PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The freight modalities of the romaneio's orders.
constexpr const char* kSqlModalidadesPedidos = R"sql(
SELECT COUNT(DISTINCT CODIGO_MODALIDADE_FRETE) QTDE FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// A new romaneio: its header only, or, for a user who may change orders,
// with the transport data typed.
constexpr const char* kSqlInsereRomaneio = R"sql(
Insert /*PRG# 0231*/ Into Vorta_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,
       Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete)
Values (:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, :Data_Saida, :Sequencial_Regiao_Venda,
        :Usuario_Visto, :codigo_objeto_custo, :codigo_modalidade_frete)
)sql";

// Takes DATA from the header on the screen, where the shorter insert uses the database's SYSDATE.
// FRETE is the one column here that neither the shorter insert nor kSqlLiberaRomaneio writes; the
// date, modality, seal and transport columns are set again by that update later in the same
// transaction.
constexpr const char* kSqlInsereRomaneioCompleto = R"sql(
Insert /*PRG# 0231*/ Into Vorta_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,
       Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete, frete,
       numero_lacre, horario_lacre, observacoes, uf_placa, placa_veiculo,
       sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador,
       codigo_entregador2)
Values (:Sequencial_Romaneio, :Codigo_Empresa, :Data, :Data_Saida, :Sequencial_Regiao_Venda,
        :Usuario_Visto, :codigo_objeto_custo, :codigo_modalidade_frete, :frete, :numero_lacre,
        :horario_lacre, :observacoes, :uf_placa, :placa_veiculo, :sequencial_transportadora,
        :codigo_veiculo, :codigo_motorista, :codigo_entregador, :codigo_entregador2)
)sql";

// Whether the company numbers the orders by delivery rather than loading.
constexpr const char* kSqlUtilizaOrdemEntrega = R"sql(
select /*PRG# 0231*/ utiliza_ordem_entrega from vorta_ven.parametros
 where codigo_empresa = :codigo_empresa
)sql";

// The romaneio's orders, the last loaded first.
constexpr const char* kSqlPedidosPorOrdem = R"sql(
SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY ORDEM_CARREGAMENTO DESC
)sql";

// An order's position on the romaneio.
constexpr const char* kSqlOrdemEntrega = R"sql(
UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The romaneio released for invoicing with its header and transport data.
constexpr const char* kSqlLiberaRomaneio = R"sql(
UPDATE /*PRG# 4405*/ VORTA_VEN.ROMANEIO
   SET EXPEDIDO = 1, DATA = :DATA, DATA_SAIDA = :DATA_SAIDA,
       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE, NUMERO_LACRE = :NUMERO_LACRE,
       HORARIO_LACRE = :HORARIO_LACRE, OBSERVACOES = :OBSERVACOES,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO = :CODIGO_VEICULO,
       CODIGO_MOTORISTA = :CODIGO_MOTORISTA, CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR,
       CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2, PLACA_VEICULO = :PLACA_VEICULO,
       UF_PLACA = :UF_PLACA
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// ---- lookups of the transport page ----

// A carrier's name and entity.
constexpr const char* kSqlTransportadora = R"sql(
SELECT T.RAZAO_SOCIAL, T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :CODIGO
)sql";

// A vehicle, its state and its plate.
constexpr const char* kSqlEquipamento = R"sql(
SELECT E.DESCRICAO, E.CAPACIDADE_CARGA, NVL(E.ATIVO_INATIVO, 'A') ATIVO_INATIVO,
       NVL(E.PLACA_CARRETA, E.NUMERO_PLACA) PLACA, E.UF_PLACA
  FROM VORTA_FRO.EQUIPAMENTO E WHERE E.CODIGO_EQUIPAMENTO = :CODIGO
)sql";

// The driver and deliverer a vehicle goes with.
constexpr const char* kSqlEquipe = R"sql(
SELECT CODIGO_MOTORISTA, CODIGO_ENTREGADOR FROM VORTA_VEN.PARAMETRO_EQUIPAMENTO
 WHERE CODIGO_EQUIPAMENTO = :CODIGO
)sql";

// An employee's name and entity.
constexpr const char* kSqlFuncionario = R"sql(
SELECT F.NOME, F.ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO F
 WHERE F.CODIGO_FUNCIONARIO = :CODIGO
)sql";

// The searches of the transport page (the typed text bound as :wordsearch),
// the code in their second column.
constexpr const char* kPesquisaTransportadora = R"sql(
select /*PRG#4407*/ t.Razao_Social "Razão Social", t.Sequencial_Transportadora "Código"
  from VORTA_VEN.TRANSPORTADORA t, vorta_ven.entidade e
 where e.id_entidade = t.id_entidade and upper(t.razao_social) like :wordsearch
 order by t.razao_social
)sql";
// Each active vehicle with its default driver and whether it is the plant's
// own; the clerk narrows it by any of its columns, so it has no condition of
// its own on what is typed.
constexpr const char* kPesquisaVeiculo = R"sql(
select substr(vorta_fro.descricao_equipamento(e.codigo_equipamento), 1, 30) "Descrição",
       e.codigo_equipamento "Código", replace(e.numero_placa, '-', ' ') "Placa",
       f.nome "Motorista", decode(e.condicao, 'P', 'Próprio', 'Terceiro') "Transporte"
  from vorta_fro.equipamento e, vorta_ven.parametro_equipamento pe, vorta_rh.funcionario f
 where e.ativo_inativo = 'A'
   and pe.codigo_equipamento (+) = e.codigo_equipamento
   and f.codigo_funcionario (+) = pe.codigo_motorista
 order by e.descricao
)sql";
// Serves the driver and both deliverers. The inner join with ENTIDADE leaves out an employee who
// has no entity, so such a person can be typed by code but is not found by this search.
constexpr const char* kPesquisaFuncionario = R"sql(
select f.nome "Nome", f.codigo_funcionario "Código"
  from vorta_rh.funcionario f, vorta_ven.entidade e
 where e.id_entidade = f.id_entidade and upper(f.nome) like :wordsearch
 order by f.nome
)sql";

// Both order queries share these types because they share their column list. SELECIONA has no
// table column behind it: the statement yields a literal 0 and the grid's tick is kept in that
// field, so its type is declared here. The dates are declared as the memory table has them.
void TiposPedidoRomaneio(TDataSet* ds) {
  ds->SetFieldType("SELECIONA", ftFloat);
  ds->SetFieldType("DATA_EMISSAO", ftDateTime);
  ds->SetFieldType("DATA_ENTREGA", ftDateTime);
}

// Copies the values of the fields both datasets have, by name, in the
// origin's order: where a statement names a column again after "R.*" (the
// driver's name looked up beside the romaneio's own), the later one is the
// one meant, and it is copied last.
void CopiaCamposPorNome(const TDataSet& origem, TDataSet& destino) {
  // The destination must already be in insert or edit state, since the copy neither opens nor
  // posts a row. Going by position keeps both columns of a repeated name in the walk.
  for (int i = 0; i < origem.FieldCount(); ++i) {
    TField* o = origem.Fields(i);
    // A column the destination lacks is passed over, which lets "R.*" bring more than the header
    // table defines. Fields that the origin lacks keep the value they had. A null is copied like
    // any other value and so wipes a default set before.
    if (TField* f = destino.FindField(o->FieldName())) f->SetValue(o->Value());
  }
}

// Opens a memory table empty, or empties it when it is open.
void EsvaziaTabela(TMemTable* tabela) {
  // Both branches leave the table open with no rows, so CarregaRomaneio can append right after,
  // whether the table was closed by VoltaParaNovo or still held the romaneio shown before.
  if (tabela->Active())
    tabela->EmptyTable();
  else
    tabela->CreateDataSet();
}

// Gives the value to bind for a code. A null or blank field yields a null Variant, so that a code
// left empty is stored as NULL and not as 0; a 0 really present has the text "0" and goes through
// as 0.
Variant NumeroOuNulo(const TField* f) {
  return f->IsNull() || f->AsString().empty() ? Variant() : Variant(f->AsFloat());
}

// Blank text is bound as null. Nothing is trimmed, so a text made of spaces is kept as it stands.
Variant TextoOuNulo(const TField* f) {
  return f->AsString().empty() ? Variant() : Variant(f->AsString());
}

}  // namespace

// The order inside matters: a dataset is made before the data source that points to it, and the
// data source before the controls bound to it. Field types and event handlers are set here too,
// ahead of the openings done by AbreAbaRomaneio and the button handlers.
void TF_Faturamento::CriaAbaRomaneio() {
  pnlBackgroudPedidoRomaneio = make<TPanel>(this, "pnlBackgroudPedidoRomaneio", tbsRomaneio);
  pnlBackgroudPedidoRomaneio->Width = 1080;
  pnlRomaneioPedidosExpedido =
      make<TPanel>(this, "pnlRomaneioPedidosExpedido", pnlBackgroudPedidoRomaneio);
  pgcRomaneio = make<TPageControl>(this, "pgcRomaneio", tbsRomaneio);
  tbsRomaneioDados = make<TTabSheet>(this, "tbsRomaneioDados");
  tbsRomaneioDados->Caption = " Romaneio ";
  tbsRomaneioDados->SetPageControl(pgcRomaneio);
  tbsRomaneioTransporte = make<TTabSheet>(this, "tbsRomaneioTransporte");
  tbsRomaneioTransporte->Caption = " Transporte ";
  tbsRomaneioTransporte->SetPageControl(pgcRomaneio);

  // The text given here does not last: AtualizaPedidosExpedidos sets it again from
  // PedidosExpedidosSQL before opening, because the filter mark in it is replaced with the orders
  // already taken.
  Q_PedidosExpedidos = QueryDaTela(this, "Q_PedidosExpedidos", kSqlPedidosExpedidos);
  TiposPedidoRomaneio(Q_PedidosExpedidos);
  // Ticking a row edits this query, and SELECIONA is a literal that no table could store. With
  // updates cached the edit stays in the dataset instead of going to the database.
  Q_PedidosExpedidos->CachedUpdates = true;
  DS_PedidosExpedidos = FonteDe(this, "DS_PedidosExpedidos", Q_PedidosExpedidos);

  Q_BuscaPedidosRomaneio = QueryDaTela(this, "Q_BuscaPedidosRomaneio", kSqlBuscaPedidosRomaneio);
  TiposPedidoRomaneio(Q_BuscaPedidosRomaneio);
  // The parameters are taken from the chooser's current row at the moment of opening, so
  // Q_RomaneiosNaoFaturados has to stand on the wanted romaneio before this query is opened.
  Q_BuscaPedidosRomaneio->BeforeOpen = [this](TDataSet& ds) {
    Q_BuscaPedidosRomaneioBeforeOpen(ds);
  };

  // The names repeat the columns of kColunasPedidoRomaneio because rows are filled by
  // CopiaCamposPorNome. A column added to the statement reaches this table only when it is also
  // defined here under the same name; otherwise it is dropped without an error.
  Q_Pedido_RomaneioTMP = make<TMemTable>(this, "Q_Pedido_RomaneioTMP");
  {
    TFieldDefs& d = Q_Pedido_RomaneioTMP->FieldDefs;
    for (const char* campo : {"SELECIONA", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO"})
      d.Add(campo, ftFloat);
    d.Add("DATA_EMISSAO", ftDateTime);
    d.Add("DATA_ENTREGA", ftDateTime);
    for (const char* campo : {"PESO_TOTAL_PEDIDO", "VALOR_TOTAL", "CODIGO_CLIENTE"})
      d.Add(campo, ftFloat);
    // The length agrees with the SUBSTR to 60 characters in the statement; the two should change
    // together.
    d.Add("NOME_CLIENTE", ftString, 60);
    d.Add("LOCAL_ENTREGA", ftString, 250);
    d.Add("CODIGO_MODALIDADE_FRETE", ftFloat);
    d.Add("SEQUENCIAL_REGIAO_VENDA", ftFloat);
    d.Add("CIDADE", ftString, 60);
    d.Add("BAIRRO", ftString, 60);
    d.Add("ORDEM_CARREGAMENTO", ftFloat);
    d.Add("COMPOSICAO", ftString, 1);
    for (const char* campo : {"QTDE_VAZODAZO", "QUANTIA_ITENS", "COUNT_EXPEDIDO"})
      d.Add(campo, ftFloat);
  }
  // The formats are applied at every opening because the table is closed and created again when
  // the tab is entered and after a release or a cancellation.
  Q_Pedido_RomaneioTMP->AfterOpen = [](TDataSet& ds) {
    Formata(ds, "DATA_EMISSAO", "dd/mm/yyyy");
    Formata(ds, "DATA_ENTREGA", "dd/mm/yyyy");
    // The second half of the mask serves negative values: -12.5 is shown in parentheses with its
    // sign and two decimals, while a positive value takes the first half.
    Formata(ds, "VALOR_TOTAL", ",0.00;(-,0.00)");
    Formata(ds, "PESO_TOTAL_PEDIDO", "###,###,##0.000");
  };
  DS_Pedido_RomaneioTMP = FonteDe(this, "DS_Pedido_RomaneioTMP", Q_Pedido_RomaneioTMP);

  // Meant for a single row: btnAdicionarClick appends to it only when it is empty, and
  // CarregaRomaneio empties it before loading. The field names have to match those of
  // kSqlBuscaRomaneio, from which a stored header is copied by name.
  Q_RomaneioTMP = make<TMemTable>(this, "Q_RomaneioTMP");
  {
    TFieldDefs& d = Q_RomaneioTMP->FieldDefs;
    d.Add("SEQUENCIAL_ROMANEIO", ftFloat);
    d.Add("CODIGO_EMPRESA", ftFloat);
    d.Add("DATA", ftDateTime);
    d.Add("DATA_SAIDA", ftDateTime);
    d.Add("SEQUENCIAL_REGIAO_VENDA", ftFloat);
    d.Add("USUARIO_VISTO", ftString, 30);
    d.Add("CODIGO_OBJETO_CUSTO", ftFloat);
    d.Add("CODIGO_MODALIDADE_FRETE", ftFloat);
    // Holds the modality as text, taken from an order or the company's default when the header is
    // opened. CODIGO_MODALIDADE_FRETE is the separate field the clerk chooses in the combo. The
    // shorter insert puts this text in the modality column, the longer one stores the two apart.
    d.Add("FRETE", ftString, 10);
    d.Add("NUMERO_LACRE", ftString, 60);
    d.Add("HORARIO_LACRE", ftString, 10);
    d.Add("OBSERVACOES", ftString, 4000);
    d.Add("PLACA_VEICULO", ftString, 10);
    d.Add("UF_PLACA", ftString, 2);
    for (const char* campo : {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                              "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "ID_CTE_PEDIDO"})
      d.Add(campo, ftFloat);
    // From here down come the names and the load capacity looked up beside the codes. They are
    // shown or kept while the romaneio is on the screen, and neither the inserts nor the release's
    // update binds them.
    d.Add("RAZAO_SOCIAL", ftString, 100);
    d.Add("DESCRICAO_VEICULO", ftString, 100);
    d.Add("CAPACIDADE_CARGA", ftFloat);
    d.Add("NOME_MOTORISTA", ftString, 100);
    d.Add("NOME_ENTREGADOR", ftString, 100);
    d.Add("NOME_ENTREGADOR2", ftString, 100);
  }
  Q_RomaneioTMP->OnNewRecord = [this](TDataSet& ds) { Q_RomaneioTMPNewRecord(ds); };
  Q_RomaneioTMP->AfterEdit = [this](TDataSet& ds) { Q_RomaneioTMPAfterEdit(ds); };
  DS_RomaneioTMP = FonteDe(this, "DS_RomaneioTMP", Q_RomaneioTMP);

  Q_RomaneiosNaoFaturados = QueryDaTela(this, "Q_RomaneiosNaoFaturados", kSqlRomaneiosNaoFaturados);
  // In the "Novo" row of the union these three columns are bare NULLs, so their types are declared
  // instead of being left to what the first row suggests.
  Q_RomaneiosNaoFaturados->SetFieldType("DATA", ftDateTime);
  Q_RomaneiosNaoFaturados->SetFieldType("QTDE_PEDIDOS", ftFloat);
  Q_RomaneiosNaoFaturados->SetFieldType("OBSERVACOES", ftString, 4000);
  Q_RomaneiosNaoFaturados->BeforeOpen = [this](TDataSet& ds) {
    Q_RomaneiosNaoFaturadosBeforeOpen(ds);
  };
  // The chooser's columns are headed by its fields' labels.
  Q_RomaneiosNaoFaturados->AfterOpen = [](TDataSet& ds) {
    for (auto [campo, titulo] :
         {std::pair{"NUMERO", "Número"}, std::pair{"DATA", "Data"},
          std::pair{"QTDE_PEDIDOS", "Qtde. Pedidos"}, std::pair{"OBSERVACOES", "Observação"}})
      if (TField* f = ds.FindField(campo)) f->SetDisplayLabel(titulo);
  };
  DS_RomaneiosNaoFaturados = FonteDe(this, "DS_RomaneiosNaoFaturados", Q_RomaneiosNaoFaturados);

  Q_BuscaRomaneio = QueryDaTela(this, "Q_BuscaRomaneio", kSqlBuscaRomaneio);
  Q_BuscaRomaneio->BeforeOpen = [this](TDataSet& ds) { Q_BuscaRomaneioBeforeOpen(ds); };

  Q_ModalidadePadrao = QueryDaTela(this, "Q_ModalidadePadrao", kSqlModalidadePadrao);
  DS_ModalidadePadrao = FonteDe(this, "DS_ModalidadePadrao", Q_ModalidadePadrao);
  Q_UF = CriaQueryUF(this);
  Q_VerificaPermissao = QueryDaTela(this, "Q_VerificaPermissao", kSqlPermissoes);

  // The chooser and the number of the romaneio being built.
  lblNumeroRomaneio = make<TLabel>(this, "lblNumeroRomaneio", tbsRomaneio);
  lblNumeroRomaneio->Caption = "&Romaneio";
  edtRomaneio = make<TEdit>(this, "edtRomaneio", tbsRomaneio);
  // This word is a state as much as a text: the handlers compare it literally to tell a new
  // romaneio from a stored one, and the first row of kSqlRomaneiosNaoFaturados carries the same
  // word. Changing it in one place would make a new romaneio be treated as stored.
  edtRomaneio->SetText("Novo");
  edtRomaneio->ReadOnly = true;
  // The box shares the order box's key handler: Enter runs the order lookup.
  edtRomaneio->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    edtPedidoExpedicaoKeyDown(s, Key, Shift);
  };
  // A table of one row that gives the combo a field to bind to, while the list comes from
  // Q_RomaneiosNaoFaturados. It lets MostraNoEscolhedor change what the combo shows by writing
  // that row, without touching the list.
  M_RomaneioEscolhido = make<TMemTable>(this, "M_RomaneioEscolhido");
  M_RomaneioEscolhido->FieldDefs.Add("NUMERO", ftString, 20);
  DS_RomaneioEscolhido = FonteDe(this, "DS_RomaneioEscolhido", M_RomaneioEscolhido);
  ComboRomaneio = make<TDBLookupComboBox>(this, "ComboRomaneio", tbsRomaneio);
  ComboRomaneio->bind(DS_RomaneioEscolhido, "NUMERO");
  ComboRomaneio->ListSource = DS_RomaneiosNaoFaturados;
  // The key is the text NUMERO and not the sequence number, so that "Novo", whose row carries 0 as
  // its number, can be chosen and located like a stored romaneio.
  ComboRomaneio->KeyField = "NUMERO";
  ComboRomaneio->ListField = "NUMERO;DATA;QTDE_PEDIDOS;OBSERVACOES";
  ComboRomaneio->OnCloseUp = [this](TObject* s) { ComboRomaneioPropertiesCloseUp(s); };
  ComboRomaneio->OnEnter = [this](TObject* s) { ComboRomaneioEnter(s); };

  auto selecao = [this](const char* name, const char* caption, TWinControl* parent,
                        TNotifyEvent acao) {
    auto* b = make<TSpeedButton>(this, name, parent);
    b->Caption = caption;
    b->Hint = caption;
    b->ShowHint = true;
    b->OnClick = std::move(acao);
    return b;
  };
  // Puts the same columns on both grids. The view's name goes in front of each field name, as in
  // "grdPedidosExpedidosDBTableView1VALOR_TOTAL", because two components of one owner may not
  // share a name.
  auto colunasPedido = [](TcxGridDBTableView* v, const std::string& prefixo) {
    ColunaMarca(v, prefixo + "SELECIONA", "SELECIONA");
    Coluna(v, prefixo + "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
    Coluna(v, prefixo + "DATA_EMISSAO", "DATA_EMISSAO", "Emissão");
    Coluna(v, prefixo + "DATA_ENTREGA", "DATA_ENTREGA", "Entrega");
    Coluna(v, prefixo + "VALOR_TOTAL", "VALOR_TOTAL", "Valor");
    Coluna(v, prefixo + "CODIGO_CLIENTE", "CODIGO_CLIENTE", "Cliente");
    Coluna(v, prefixo + "NOME_CLIENTE", "NOME_CLIENTE", "Nome Fantasia Cliente");
    Coluna(v, prefixo + "LOCAL_ENTREGA", "LOCAL_ENTREGA", "Local de Entrega");
    Coluna(v, prefixo + "CODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE", "Frete");
    Coluna(v, prefixo + "CIDADE", "CIDADE", "Cidade");
    Coluna(v, prefixo + "BAIRRO", "BAIRRO", "Bairro");
    Coluna(v, prefixo + "PESO_TOTAL_PEDIDO", "PESO_TOTAL_PEDIDO", "Peso Bruto");
  };
  // Left: the expedited orders.
  grdPedidosExpedidos = make<TcxGrid>(this, "grdPedidosExpedidos", pnlRomaneioPedidosExpedido);
  grdPedidosExpedidosDBTableView1 =
      make<TcxGridDBTableView>(this, "grdPedidosExpedidosDBTableView1");
  grdPedidosExpedidosDBTableView1->DataController.SetDataSource(DS_PedidosExpedidos);
  // The order's number identifies a row; the tick handlers pass the same field to AlteraSelecao,
  // and the add and remove handlers turn ticked rows into these numbers before acting on them.
  grdPedidosExpedidosDBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_PEDIDO";
  grdPedidosExpedidos->AddLevel(grdPedidosExpedidosDBTableView1);
  colunasPedido(grdPedidosExpedidosDBTableView1, "grdPedidosExpedidosDBTableView1");
  SpeedButton4 = selecao("SpeedButton4", "Selecionar Todos", pnlRomaneioPedidosExpedido,
                         [this](TObject* s) { SpeedButton4Click(s); });
  SpeedButton5 = selecao("SpeedButton5", "Desmarcar Todos", pnlRomaneioPedidosExpedido,
                         [this](TObject* s) { SpeedButton5Click(s); });
  SpeedButton6 = selecao("SpeedButton6", "Inverter Seleção", pnlRomaneioPedidosExpedido,
                         [this](TObject* s) { SpeedButton6Click(s); });
  auto botao = [this](const char* name, const char* caption, TWinControl* parent,
                      TNotifyEvent acao) {
    auto* b = make<TButton>(this, name, parent);
    b->Caption = caption;
    b->OnClick = std::move(acao);
    return b;
  };
  btnAdicionar = botao("btnAdicionar", ">>", pnlBackgroudPedidoRomaneio,
                       [this](TObject* s) { btnAdicionarClick(s); });
  btnRemover = botao("btnRemover", "<<", pnlBackgroudPedidoRomaneio,
                     [this](TObject* s) { btnRemoverClick(s); });

  // Right: the orders of the romaneio being built, in loading order.
  grdPedidoRomaneio = make<TcxGrid>(this, "grdPedidoRomaneio", pnlBackgroudPedidoRomaneio);
  grdPedidoRomaneioDBTableView1 = make<TcxGridDBTableView>(this, "grdPedidoRomaneioDBTableView1");
  {
    auto* v = grdPedidoRomaneioDBTableView1;
    v->DataController.SetDataSource(DS_Pedido_RomaneioTMP);
    v->DataController.KeyFieldNames = "SEQUENCIAL_PEDIDO";
    grdPedidoRomaneio->AddLevel(v);
    colunasPedido(v, "grdPedidoRomaneioDBTableView1");
    Coluna(v, "grdPedidoRomaneioDBTableView1ORDEM_CARREGAMENTO", "ORDEM_CARREGAMENTO", "Ordem");
    v->OptionsView.Footer = true;
    // The count's mask has three parts, for positive, negative and zero. With three orders the
    // footer reads "3 Pedidos"; with none the third part applies and it shows an empty text
    // instead of "0 Pedidos".
    v->DataController.FooterSummaryItems = {{"PESO_TOTAL_PEDIDO", skSum, "###,###,##0.000 KG"},
                                            {"VALOR_TOTAL", skSum, ",0.00;(-,0.00)"},
                                            {"SEQUENCIAL_PEDIDO", skCount, "0 Pedidos;;''"}};
  }
  SpeedButton3 = selecao("SpeedButton3", "Selecionar Todos", pnlBackgroudPedidoRomaneio,
                         [this](TObject* s) { SpeedButton3Click(s); });
  SpeedButton7 = selecao("SpeedButton7", "Desmarcar Todos", pnlBackgroudPedidoRomaneio,
                         [this](TObject* s) { SpeedButton7Click(s); });
  SpeedButton8 = selecao("SpeedButton8", "Inverter Seleção", pnlBackgroudPedidoRomaneio,
                         [this](TObject* s) { SpeedButton8Click(s); });
  btnOrdemUp = botao("btnOrdemUp", "^", pnlBackgroudPedidoRomaneio,
                     [this](TObject* s) { btnOrdemUpClick(s); });
  btnOrdemDown = botao("btnOrdemDown", "v", pnlBackgroudPedidoRomaneio,
                       [this](TObject* s) { btnOrdemDownClick(s); });
  btnGravaRomaneio = botao("btnGravaRomaneio", "&Grava", tbsRomaneio,
                           [this](TObject* s) { btnGravaRomaneioClick(s); });
  btnCancelaRomaneio = botao("btnCancelaRomaneio", "&Cancela", tbsRomaneio,
                             [this](TObject* s) { btnCancelaRomaneioClick(s); });

  // " Romaneio " page of the header.
  auto edita = [this](const char* name, TWinControl* parent, const char* campo) {
    auto* e = make<TDBEdit>(this, name, parent);
    e->bind(DS_RomaneioTMP, campo);
    return e;
  };
  // For the names beside the codes. They are bound to the header like the other edits but are
  // read-only and out of the Tab order, since the lookups fill them and the clerk moves from code
  // to code.
  auto nome = [&](const char* name, TWinControl* parent, const char* campo) {
    TDBEdit* e = edita(name, parent, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  DBEdit_DataRomaneio = edita("DBEdit_DataRomaneio", tbsRomaneioDados, "DATA");
  DBLookup_ModalidadeFrete =
      make<TDBLookupComboBox>(this, "DBLookup_ModalidadeFrete", tbsRomaneioDados);
  DBLookup_ModalidadeFrete->bind(DS_RomaneioTMP, "CODIGO_MODALIDADE_FRETE");
  DBLookup_ModalidadeFrete->ListSource = DS_ModalidadePadrao;
  DBLookup_ModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  DBLookup_ModalidadeFrete->ListField = "DESCRICAO";
  DBEdit_DataSaida = edita("DBEdit_DataSaida", tbsRomaneioDados, "DATA_SAIDA");
  DBEdit_Lacre = edita("DBEdit_Lacre", tbsRomaneioDados, "NUMERO_LACRE");
  DBEdit_HorarioLacre = edita("DBEdit_HorarioLacre", tbsRomaneioDados, "HORARIO_LACRE");
  DBMemo_Observacoes = make<TDBMemo>(this, "DBMemo_Observacoes", tbsRomaneioDados);
  DBMemo_Observacoes->bind(DS_RomaneioTMP, "OBSERVACOES");

  // " Transporte " page: each code with its lookup (also on F3) and name.
  DBCombo_UFPlaca = make<TDBComboBox>(this, "DBCombo_UFPlaca", tbsRomaneioTransporte);
  DBCombo_UFPlaca->bind(DS_RomaneioTMP, "UF_PLACA");
  DBEdit_Placa = edita("DBEdit_Placa", tbsRomaneioTransporte, "PLACA_VEICULO");
  DBEdit_Placa->CharCase = ecUpperCase;
  // Ties a transport code to its search: the button runs `clique`, leaving the edit runs `saida`,
  // and F3 presses the button. The button is returned through the reference `b`, so the form's own
  // member is filled, while the edit is the return value. The handlers come as member pointers and
  // are called on this form.
  auto codigo = [&](const char* name, const char* campo, const char* botaoNome,
                    void (TF_Faturamento::*clique)(TObject*),
                    void (TF_Faturamento::*saida)(TObject*), TSpeedButton*& b) {
    TDBEdit* e = edita(name, tbsRomaneioTransporte, campo);
    b = make<TSpeedButton>(this, botaoNome, tbsRomaneioTransporte);
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    e->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
    // The capture copies the button's pointer, so the button has to be made before this handler.
    // Made earlier, the handler would keep whatever the member held before the creation.
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3) {
        // Zeroing the key marks it as dealt with, so that F3 goes no further once the search has
        // been called.
        Key = 0;
        b->Click();
      }
    };
    return e;
  };
  DBEdit2 = codigo("DBEdit2", "SEQUENCIAL_TRANSPORTADORA", "b_transportadora",
                   &TF_Faturamento::b_transportadoraClick, &TF_Faturamento::DBEdit2Exit,
                   b_transportadora);
  DBText_Transportadora = nome("DBText_Transportadora", tbsRomaneioTransporte, "RAZAO_SOCIAL");
  DBEdit7 = codigo("DBEdit7", "CODIGO_VEICULO", "b_veiculo", &TF_Faturamento::b_veiculoClick,
                   &TF_Faturamento::DBEdit7Exit, b_veiculo);
  DBText_Veiculo = nome("DBText_Veiculo", tbsRomaneioTransporte, "DESCRICAO_VEICULO");
  DBEdit8 = codigo("DBEdit8", "CODIGO_MOTORISTA", "b_motorista", &TF_Faturamento::b_motoristaClick,
                   &TF_Faturamento::DBEdit8Exit, b_motorista);
  DBText_Motorista = nome("DBText_Motorista", tbsRomaneioTransporte, "NOME_MOTORISTA");
  DBEdit9 = codigo("DBEdit9", "CODIGO_ENTREGADOR", "b_entregador",
                   &TF_Faturamento::b_entregadorClick, &TF_Faturamento::DBEdit9Exit, b_entregador);
  DBText_Entregador = nome("DBText_Entregador", tbsRomaneioTransporte, "NOME_ENTREGADOR");
  DBE_Entregador2 = codigo("DBE_Entregador2", "CODIGO_ENTREGADOR2", "b_entregador2",
                           &TF_Faturamento::b_entregador2Click,
                           &TF_Faturamento::DBE_Entregador2Exit, b_entregador2);
  DBText_Entregador2 = nome("DBText_Entregador2", tbsRomaneioTransporte, "NOME_ENTREGADOR2");

  // What the clerk reads each header field by, and the hint of its search.
  RotulaCampos(this, {
                         {DBEdit_DataRomaneio, "Data Romaneio"},
                         {DBLookup_ModalidadeFrete, "Modalidade Frete"},
                         {DBEdit_DataSaida, "Data Saída"},
                         {DBEdit_Lacre, "Lacre"},
                         {DBEdit_HorarioLacre, "Horário Lacre"},
                         {DBMemo_Observacoes, "Observações"},
                         {DBEdit_Placa, "Placa Veículo / UF"},
                         {DBEdit2, "Transportadora"},
                         {DBEdit7, "Veículo"},
                         {DBEdit8, "Motorista"},
                         {DBEdit9, "Entregador 1"},
                         {DBE_Entregador2, "Entregador 2"},
                     });
  DaDicas({
      {b_transportadora, "Pesquisar Transportadora"},
      {b_veiculo, "Pesquisar Veículo"},
      {b_motorista, "Pesquisar Motorista"},
      {b_entregador, "Pesquisar Entregador 1"},
      {b_entregador2, "Pesquisar Entregador 2"},
  });
}

// Entering the tab starts on a new romaneio with the expedited orders listed.
void TF_Faturamento::AbreAbaRomaneio() {
  FormResize(this);
  edtRomaneio->SetText("Novo");
  lblNumeroRomaneio->Caption = "&Romaneio";
  // Recreated before the left list is refreshed, because AtualizaPedidosExpedidos leaves out the
  // orders it finds in this table. In the opposite order, those of a romaneio left unfinished
  // would still be missing from the list.
  Q_Pedido_RomaneioTMP->Close();
  Q_Pedido_RomaneioTMP->CreateDataSet();
  AtualizaPedidosExpedidos();
  // The heading for the client's name comes from the parameters. When they are not loaded or have
  // no row, the fixed text stands in, so the tab can be opened all the same.
  const std::string nomeCliente = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                      ? Q_Parametros->FieldByName("DESC_NOME_CLIENTE")->AsString()
                                      : "Nome Fantasia";
  for (TcxGridDBTableView* v : {grdPedidosExpedidosDBTableView1, grdPedidoRomaneioDBTableView1})
    if (TcxGridDBColumn* c = v->GetColumnByFieldName("NOME_CLIENTE")) c->Caption = nomeCliente;
  // The modality list depends on the first digit of this text. With "3.10" the test 3 > 3 fails
  // and the list is held to the six codes named in the statement; with a text that begins with 4
  // the whole table is offered. The parameter must be set between closing and opening.
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")
      .SetAsString(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                       ? Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString()
                       : "3.10");
  Q_ModalidadePadrao->Open();
  CarregaUFsPlaca(Q_UF, DBCombo_UFPlaca->Items);
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  MostraNoEscolhedor("Novo");
  // The order table has just been created empty, so this passes false: the fields are disabled
  // and, as edtRomaneio reads "Novo", a header left from an earlier visit is dropped.
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Makes the one row on first use and afterwards only rewrites it, so the combo has a current row
// to show. It changes what is displayed and loads nothing; the callers reset or open the tables
// themselves.
void TF_Faturamento::MostraNoEscolhedor(const std::string& Numero) {
  if (!M_RomaneioEscolhido->Active()) {
    M_RomaneioEscolhido->CreateDataSet();
    M_RomaneioEscolhido->Append();
    M_RomaneioEscolhido->Post();
  }
  M_RomaneioEscolhido->Edit();
  M_RomaneioEscolhido->FieldByName("NUMERO")->SetAsString(Numero);
  M_RomaneioEscolhido->Post();
}

// Bound at each opening, so the list follows the company chosen at that time. A company of 0 makes
// the second half of the statement's condition true and lists the romaneios of any company.
void TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen(TDataSet&) {
  Q_RomaneiosNaoFaturados->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresaCombo());
}

// Reads the chooser's current row. When the chooser is closed or empty the number is bound as
// null, and since nothing equals null in SQL the query opens empty instead of bringing some other
// romaneio; the company of 0 merely lifts the company condition.
void TF_Faturamento::Q_BuscaRomaneioBeforeOpen(TDataSet&) {
  const bool linha = Q_RomaneiosNaoFaturados->Active() && !Q_RomaneiosNaoFaturados->IsEmpty();
  Q_BuscaRomaneio->ParamByName("codigo_empresa")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("CODIGO_EMPRESA")->Value()
                      : Variant(0));
  Q_BuscaRomaneio->ParamByName("sequencial_romaneio")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                      : Variant());
}

// Takes its values from the same chooser row as Q_BuscaRomaneioBeforeOpen, which is what keeps the
// header and the orders of one romaneio together. The chooser must not move between the two
// openings.
void TF_Faturamento::Q_BuscaPedidosRomaneioBeforeOpen(TDataSet&) {
  const bool linha = Q_RomaneiosNaoFaturados->Active() && !Q_RomaneiosNaoFaturados->IsEmpty();
  Q_BuscaPedidosRomaneio->ParamByName("CODIGO_EMPRESA")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("CODIGO_EMPRESA")->Value()
                      : Variant(0));
  Q_BuscaPedidosRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                      : Variant());
}

// Lists the expedited orders again without those taken in memory. The text is reset first because
// the mark is used up by the replacement; without the reset the previous list of orders would stay
// in the statement. With orders 101 and 205 in memory the mark becomes " AND P.SEQUENCIAL_PEDIDO
// NOT IN ( 101,205 )". With none it remains a plain SQL comment and filters nothing.
void TF_Faturamento::AtualizaPedidosExpedidos() {
  Q_PedidosExpedidos->Close();
  Q_PedidosExpedidos->SQL.SetText(PedidosExpedidosSQL);
  if (Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty()) {
    std::string numeros;
    // The rows are read by number, counted from 1, instead of with First and Next, so building the
    // list does not call for moving the table that the right grid shows.
    const int indice = Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->Index();
    for (int recNo = 1; recNo <= Q_Pedido_RomaneioTMP->RecordCount(); ++recNo) {
      const Variant& v = Q_Pedido_RomaneioTMP->RowValue(recNo, indice);
      // A row without an order number adds nothing to the list. Should no row have one, the string
      // stays empty and the statement is left unfiltered, since an empty NOT IN list would not be
      // valid SQL.
      if (v.IsNull()) continue;
      if (!numeros.empty()) numeros += ",";
      // A number read from our own table, never typed: safe in the text.
      numeros += NumeroSQL(v.AsFloat());
    }
    if (!numeros.empty())
      SubstituiNoSQL(Q_PedidosExpedidos, "/*FILTRO_ADICIONADOS*/",
                     " AND P.SEQUENCIAL_PEDIDO NOT IN ( " + numeros + " )");
  }
  Q_PedidosExpedidos->Open();
}

// Handlers that changed the orders pass whether any are left; VoltaParaNovo passes false, and a
// failed release passes true so the clerk can go on. The text of edtRomaneio has to be up to date
// before the call, because it decides whether a disabled header is dropped or merely hidden.
void TF_Faturamento::HabilitaEdicaoRomaneio(bool Habilita) {
  // A new romaneio left without orders gives up its header, so that its
  // dates and seal are not shown disabled nor carried to the next orders;
  // the next order added opens a fresh one.
  if (!Habilita && edtRomaneio->Text() == "Novo" && Q_RomaneioTMP->Active()) {
    // An edit or insert still under way is given up first, so that the table is emptied while
    // browsing and no half-typed value is posted.
    if (Q_RomaneioTMP->State() != dsBrowse) Q_RomaneioTMP->Cancel();
    Q_RomaneioTMP->EmptyTable();
    lblNumeroRomaneio->Caption = "&Romaneio";
  }
  // A stored romaneio left without orders keeps its header, which its
  // release writes back, but shows none while it cannot be edited; an
  // order put back on it shows the header again.
  DS_RomaneioTMP->SetDataSet(Habilita ? Q_RomaneioTMP : nullptr);
  // btnRemover, btnOrdemUp and btnOrdemDown are not in this list. Their handlers look at the order
  // table themselves and end, with a message in the first case, when there is nothing to act on.
  for (TControl* c : std::initializer_list<TControl*>{
           btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7, SpeedButton8,
           b_transportadora, b_veiculo, b_motorista, b_entregador, b_entregador2})
    c->SetEnabled(Habilita);
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           DBEdit_DataRomaneio, DBEdit_DataSaida, DBLookup_ModalidadeFrete, DBEdit_Lacre,
           DBEdit_HorarioLacre, DBMemo_Observacoes, DBCombo_UFPlaca, DBEdit_Placa, DBEdit2, DBEdit7,
           DBEdit8, DBEdit9, DBE_Entregador2, DBText_Transportadora, DBText_Veiculo,
           DBText_Motorista, DBText_Entregador, DBText_Entregador2}) {
    c->SetEnabled(Habilita);
    // The background follows the state, window colour when the field can be edited and menu colour
    // when not, so a disabled field can be told from an empty one.
    c->Color = Habilita ? clWindow : clMenu;
  }
  // With editing off the orders cannot be ticked one by one in the right grid either, in step with
  // its tick buttons above.
  grdPedidoRomaneioDBTableView1->OptionsData.Editing = Habilita;
}

// Fills both memory tables with the romaneio named in edtRomaneio. What they held is discarded
// without a question. For a stored one the chooser must already stand on its row, as the two
// queries opened here take their parameters from it.
void TF_Faturamento::CarregaRomaneio() {
  EsvaziaTabela(Q_RomaneioTMP);
  EsvaziaTabela(Q_Pedido_RomaneioTMP);
  // The vehicle last looked up belongs to the header shown: a new one has
  // none, a stored one its own, so that the same truck on the next
  // romaneio still brings its plate and crew.
  vCodigoVeiculoOld = Variant();
  // A new romaneio stops here with both tables open and empty. Its header is made by
  // btnAdicionarClick when the first orders are added.
  if (edtRomaneio->Text() == "Novo") return;
  Q_BuscaRomaneio->Close();
  Q_BuscaRomaneio->Open();
  if (!Q_BuscaRomaneio->IsEmpty()) {
    // Append fires OnNewRecord, which may put in a default modality. The copy that follows writes
    // the stored value over it, null included, so the header shows what was saved.
    Q_RomaneioTMP->Append();
    CopiaCamposPorNome(*Q_BuscaRomaneio, *Q_RomaneioTMP);
    Q_RomaneioTMP->Post();
    // With the stored vehicle remembered, leaving its field unchanged ends early in DBEdit7Exit,
    // and the saved driver, deliverer and plate are not replaced by the vehicle's defaults.
    vCodigoVeiculoOld = Q_RomaneioTMP->FieldByName("CODIGO_VEICULO")->Value();
  }
  Q_BuscaRomaneio->Close();
  Q_BuscaPedidosRomaneio->Close();
  Q_BuscaPedidosRomaneio->Open();
  // The query comes sorted by ORDEM_CARREGAMENTO and the rows are appended as they come, so the
  // table's row order starts as the loading order. RenumeraOrdemCarregamento and the release both
  // count on that.
  for (; !Q_BuscaPedidosRomaneio->Eof(); Q_BuscaPedidosRomaneio->Next()) {
    Q_Pedido_RomaneioTMP->Append();
    CopiaCamposPorNome(*Q_BuscaPedidosRomaneio, *Q_Pedido_RomaneioTMP);
    Q_Pedido_RomaneioTMP->Post();
  }
  Q_BuscaPedidosRomaneio->Close();
  Q_Pedido_RomaneioTMP->First();
}

void TF_Faturamento::ComboRomaneioEnter(TObject*) {
  // The list drops down by itself; nothing is kept headless.
}

// The steps depend on one another: the chooser is put on the chosen row because the BeforeOpen
// handlers read it, edtRomaneio is set because CarregaRomaneio tests it, the tables are loaded,
// and then the left list is refreshed to leave out the orders just loaded.
void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TObject*) {
  if (M_RomaneioEscolhido->State() == dsEdit) M_RomaneioEscolhido->Post();
  const Variant escolhido = ComboRomaneio->KeyValue();
  Q_RomaneiosNaoFaturados->Locate("NUMERO", escolhido);
  lblNumeroRomaneio->Caption = "&Romaneio";
  // An empty choice counts as a new romaneio, so the box holds a text that the comparisons with
  // "Novo" understand.
  edtRomaneio->SetText(escolhido.IsNull() ? "Novo" : escolhido.AsString());
  CarregaRomaneio();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Gives the rows the positions 1, 2, 3 and so on in the order they stand. If orders 1, 2 and 3
// lose the second, the former 3 becomes 2. MoveOrdemCarregamento looks a neighbour up by position
// plus or minus one and needs this row of numbers without gaps. The new numbers are kept in
// memory; the database gets its positions at the release.
void TF_Faturamento::RenumeraOrdemCarregamento() {
  if (!Q_Pedido_RomaneioTMP->Active()) return;
  Q_Pedido_RomaneioTMP->DisableControls();
  // Redraws the grid's link again on every way out, so an error in the loop does not leave the
  // grid frozen.
  ScopeExit volta([this] { Q_Pedido_RomaneioTMP->EnableControls(); });
  int ordem = 0;
  for (Q_Pedido_RomaneioTMP->First(); !Q_Pedido_RomaneioTMP->Eof(); Q_Pedido_RomaneioTMP->Next()) {
    Q_Pedido_RomaneioTMP->Edit();
    Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(++ordem);
    Q_Pedido_RomaneioTMP->Post();
  }
  Q_Pedido_RomaneioTMP->First();
}

void TF_Faturamento::RemovePedidosVazios() {
  if (!Q_Pedido_RomaneioTMP->Active()) return;
  Q_Pedido_RomaneioTMP->First();
  while (!Q_Pedido_RomaneioTMP->Eof()) {
    // Deleting brings the following row to the current place, so the loop moves on only when it
    // kept the row. Calling Next after a deletion as well would skip a row unseen.
    if (Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->IsNull())
      Q_Pedido_RomaneioTMP->Delete();
    else
      Q_Pedido_RomaneioTMP->Next();
  }
  Q_Pedido_RomaneioTMP->First();
}

// Returns how many orders are ticked in the left grid and, beside that, leaves in qtde_vazodazo
// and pedidoVazodazo the number and the list of those of composition "R" with a positive
// QTDE_VAZODAZO. Those are part of the returned count too: with 10, 11 and 12 ticked and the last
// two of that kind, the result is 3, the number 2 and the text "11, 12".
int TF_Faturamento::ContaPedidosSelecionados() {
  // These are members of the form and keep their values between clicks, so they start afresh here;
  // otherwise orders from an earlier selection would be named in the next question.
  qtde_vazodazo = 0;
  pedidoVazodazo.clear();
  std::vector<int> linhas = LinhasMarcadas(grdPedidosExpedidosDBTableView1, "SELECIONA");
  const int iComposicao = Q_PedidosExpedidos->FieldByName("COMPOSICAO")->Index();
  const int iQtde = Q_PedidosExpedidos->FieldByName("QTDE_VAZODAZO")->Index();
  const int iPedido = Q_PedidosExpedidos->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  for (int recNo : linhas) {
    if (Q_PedidosExpedidos->RowValue(recNo, iComposicao).AsString() != "R" ||
        Q_PedidosExpedidos->RowValue(recNo, iQtde).AsFloat() <= 0)
      continue;
    ++qtde_vazodazo;
    if (!pedidoVazodazo.empty()) pedidoVazodazo += ", ";
    pedidoVazodazo += Q_PedidosExpedidos->RowValue(recNo, iPedido).AsString();
  }
  return static_cast<int>(linhas.size());
}

// Counts the ticks of the right grid and, unlike its counterpart for the left one, changes no
// member.
int TF_Faturamento::ContaPedidosSelecionadosRomaneio() {
  return static_cast<int>(LinhasMarcadas(grdPedidoRomaneioDBTableView1, "SELECIONA").size());
}

// The result is null when the order has no category, since the join then finds no row, and also
// when the category has no cost object. The caller has to test for null before storing it.
Variant TF_Faturamento::ObjetoCustoPedido(const Variant& Pedido) {
  auto q = AbreQuery(kSqlObjetoCusto, {{"SEQUENCIAL_PEDIDO", Pedido}});
  return q->IsEmpty() ? Variant() : q->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
}

// Closed and opened again at each call, so a permission changed while the form is open counts at
// the next release. The user comes from the database session itself, hence no parameter.
void TF_Faturamento::AbrePermissoesUsuario() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->Open();
}

// Moves the ticked orders to the right grid. The first addition to a new romaneio also opens its
// header, with values from an order and the company's defaults. On a stored romaneio each order is
// tied in the database right away; on a new one the order rows stay untouched until the release.
void TF_Faturamento::btnAdicionarClick(TObject*) {
  if (!Q_PedidosExpedidos->Active()) return;
  const int marcados = ContaPedidosSelecionados();
  if (marcados == 0) {
    MessageDlg("Não foi selecionado nenhum pedido para adicionar o Romaneio.", mtWarning, {mbOK},
               0);
    return;
  }
  if (marcados > 1 && qtde_vazodazo > 0 &&
      MessageDlg("É necessário criar um Romaneio para cada Pedido de Representante do tipo "
                 "Vazodazo. Ao continuar, os pedidos " +
                     pedidoVazodazo + " não serão incluidos no romaneio. Deseja Continuar?",
                 mtConfirmation, mbYesNo, 0) != mrYes)
    return;

  // VoltaParaNovo leaves the header table closed, so the next addition creates it again. The mask
  // for the time is set after the creation, once the field can be reached by name.
  if (!Q_RomaneioTMP->Active()) {
    Q_RomaneioTMP->CreateDataSet();
    Q_RomaneioTMP->FieldByName("HORARIO_LACRE")->EditMask = kMascaraHorario;
  }
  const bool novo = edtRomaneio->Text() == "Novo";
  // Later additions to the same new romaneio find the header there and keep it, with the number,
  // dates and whatever the clerk has typed since the first one.
  if (novo && Q_RomaneioTMP->IsEmpty()) {
    TDataSet& pedido = *Q_PedidosExpedidos;
    // The text for FRETE is found in three steps: the order's modality, then the company's
    // FRETE_PADRAO, then "0" when the company has no parameter row.
    std::string modalidade = pedido.FieldByName("CODIGO_MODALIDADE_FRETE")->AsString();
    if (modalidade.empty()) {
      auto padrao = AbreQuery(kSqlFretePadrao,
                              {{"CODIGO_EMPRESA", pedido.FieldByName("CODIGO_EMPRESA")->Value()}});
      modalidade = padrao->IsEmpty() ? "0" : padrao->FieldByName("FRETE_PADRAO")->AsString();
    }
    Q_RomaneioTMP->Append();
    // The number is drawn now and not at the release, so that the caption can show it and the
    // orders can refer to it. A romaneio abandoned afterwards uses its number up, which leaves a
    // gap in the sequence.
    Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetAsFloat(ProximoSequencial("Vorta_Ven.SQ_Romaneio"));
    Q_RomaneioTMP->FieldByName("CODIGO_EMPRESA")
        ->SetValue(pedido.FieldByName("CODIGO_EMPRESA")->Value());
    Q_RomaneioTMP->FieldByName("DATA")->SetAsDateTime(DataHoraServidor());
    Q_RomaneioTMP->FieldByName("DATA_SAIDA")->SetValue(pedido.FieldByName("DATA_EMISSAO")->Value());
    Q_RomaneioTMP->FieldByName("USUARIO_VISTO")->SetAsString(UsuarioAtual());
    Q_RomaneioTMP->FieldByName("SEQUENCIAL_REGIAO_VENDA")
        ->SetValue(pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
    Q_RomaneioTMP->FieldByName("FRETE")->SetAsString(modalidade);
    Variant objeto = ObjetoCustoPedido(pedido.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    if (!objeto.IsNull() && !objeto.AsString().empty())
      Q_RomaneioTMP->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
    if (!pedido.FieldByName("CODIGO_MODALIDADE_FRETE")->IsNull())
      Q_RomaneioTMP->FieldByName("CODIGO_MODALIDADE_FRETE")
          ->SetValue(pedido.FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
    // Fills the modality when it is still null at this point, from the list of modalities. One
    // taken from the order above is left as it is.
    Q_RomaneioTMPNewRecord(*Q_RomaneioTMP);
    Q_RomaneioTMP->Post();
    lblNumeroRomaneio->Caption =
        "&Romaneio  - " + Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  }

  sequencial_romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  {
    auto maior = AbreQuery(
        kSqlMaiorOrdem,
        {{"SEQUENCIAL_ROMANEIO", Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
    // No test for an empty result is needed: an aggregate without GROUP BY returns one row in any
    // case, and NVL turns the missing maximum of a romaneio without stored orders into 0.
    ordem_carregamento = maior->FieldByName("ORDEM")->AsInteger();
  }
  if (!Q_Pedido_RomaneioTMP->Active()) Q_Pedido_RomaneioTMP->CreateDataSet();
  // A new romaneio's orders go after those already taken in memory.
  if (novo) ordem_carregamento = std::max(ordem_carregamento, Q_Pedido_RomaneioTMP->RecordCount());

  // The ticked row numbers are turned into order numbers before the copying starts, because the
  // loop moves through the same dataset with Locate and should not depend on where each row
  // stands.
  const std::vector<int> linhas = LinhasMarcadas(grdPedidosExpedidosDBTableView1, "SELECIONA");
  const int iPedido = Q_PedidosExpedidos->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  std::vector<Variant> pedidos;
  for (int recNo : linhas) pedidos.push_back(Q_PedidosExpedidos->RowValue(recNo, iPedido));
  for (const Variant& numero : pedidos) {
    // An order that cannot be found any more is left out without a message, and the others go on.
    if (!Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", numero)) continue;
    // This is the same test as in ContaPedidosSelecionados, so that the orders named in the
    // question are the ones passed over here. The two have to be changed together.
    if (Q_PedidosExpedidos->FieldByName("COMPOSICAO")->AsString() == "R" &&
        Q_PedidosExpedidos->FieldByName("QTDE_VAZODAZO")->AsFloat() > 0)
      continue;
    ++ordem_carregamento;
    Q_Pedido_RomaneioTMP->Append();
    CopiaCamposPorNome(*Q_PedidosExpedidos, *Q_Pedido_RomaneioTMP);
    // Set after the copy, because the copy brings the order's own position and its tick from the
    // left grid. Left as copied, the order would arrive with an old or null position and already
    // marked for removal.
    Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(ordem_carregamento);
    Q_Pedido_RomaneioTMP->FieldByName("SELECIONA")->SetAsInteger(0);
    Q_Pedido_RomaneioTMP->Post();
    // For a new romaneio there is no row yet for the order to point to; the release inserts the
    // header first and ties the orders after it.
    if (novo) continue;
    try {
      ExecutaSQL(kSqlIncluiPedido,
                 {{"sequencial_romaneio", Variant(StrToFloat(sequencial_romaneio))},
                  {"usuario_inclusao_romaneio", Variant(UsuarioAtual())},
                  {"data_inclusao_romaneio", Variant(DataHoraServidor())},
                  {"ordem_carregamento", Variant(ordem_carregamento)},
                  {"sequencial_pedido", numero}});
    } catch (const EAbort&) {
      // Caught ahead of the general handler, so that a silent cancellation goes on to end the
      // whole click instead of being shown as an error and followed by the next order.
      throw;
    } catch (const std::exception& e) {
      // The current row is the one just appended, so the deletion takes back the order that the
      // database refused and the grid keeps agreeing with the stored romaneio. The loop then tries
      // the next order, and the renumbering below closes the gap in the positions.
      Q_Pedido_RomaneioTMP->Delete();
      MessageDlg(e.what(), mtWarning, {mbOK}, 0);
    }
  }
  RenumeraOrdemCarregamento();
  RemovePedidosVazios();
  // On a stored romaneio the number of orders shown in the chooser has just changed. Reopening may
  // leave the chooser on another row, which is why ComboRomaneioPropertiesCloseUp locates the
  // choice again before loading.
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Takes the ticked orders off the romaneio. On a new one they just leave the memory table; on a
// stored one each is also untied in the database at once, without waiting for the release.
void TF_Faturamento::btnRemoverClick(TObject*) {
  if (!Q_Pedido_RomaneioTMP->Active() || ContaPedidosSelecionadosRomaneio() == 0) {
    MessageDlg("Não foi selecionado um pedido para remover do Romaneio.", mtWarning, {mbOK}, 0);
    return;
  }
  const bool existe = edtRomaneio->Text() != "Novo";
  std::vector<int> linhas = LinhasMarcadas(grdPedidoRomaneioDBTableView1, "SELECIONA");
  const int iPedido = Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  // The order numbers are gathered before anything is deleted, because a deletion shifts the rows
  // below it. With rows 2 and 4 ticked, deleting row 2 would turn the old row 4 into row 3 and the
  // saved row number would point to a different order.
  std::vector<Variant> pedidos;
  for (int recNo : linhas) pedidos.push_back(Q_Pedido_RomaneioTMP->RowValue(recNo, iPedido));
  for (auto it = pedidos.rbegin(); it != pedidos.rend(); ++it) {
    if (!Q_Pedido_RomaneioTMP->Locate("SEQUENCIAL_PEDIDO", *it)) continue;
    if (existe) {
      try {
        ExecutaSQL(kSqlRetiraPedido, {{"sequencial_pedido", *it}});
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        MessageDlg(e.what(), mtWarning, {mbOK}, 0);
      }
    }
    Q_Pedido_RomaneioTMP->Delete();
  }
  RenumeraOrdemCarregamento();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  // Run after the deletions, so that the orders just taken off are no longer excluded and can
  // appear on the left again.
  AtualizaPedidosExpedidos();
  // When the last order went, this disables the fields, and for a new romaneio it also gives up
  // the header.
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Swaps the focused order with its neighbour `Passo` places away; the focus
// follows the moved order.
void TF_Faturamento::MoveOrdemCarregamento(int Passo) {
  TMemTable* t = Q_Pedido_RomaneioTMP;
  if (!t->Active() || t->RecordCount() <= 1) return;
  // The position is read from the field and the destination checked against 1 and the number of
  // rows. Of three orders, the one at 3 moved by 1 would go to 4, so the method ends with nothing
  // changed; likewise the first one moved by -1.
  const int k = t->FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  const int destino = k + Passo;
  if (destino < 1 || destino > t->RecordCount()) return;
  const Variant movido = t->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  t->DisableControls();
  ScopeExit volta([t] { t->EnableControls(); });
  // Finds the neighbour by its position, which works because the positions run without gaps.
  if (t->Locate("ORDEM_CARREGAMENTO", Variant(destino))) {
    t->Edit();
    t->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(k);
    t->Post();
  }
  // Found again by order number and not by position: the neighbour has just received `k`, so for a
  // moment two rows carry that position and a search by it could stop at the wrong one.
  t->Locate("SEQUENCIAL_PEDIDO", movido);
  t->Edit();
  t->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(destino);
  t->Post();
  // The rows keep their loading order in the table itself.
  std::vector<std::vector<Variant>> linhas;
  // A full copy of the rows is taken because EmptyTable discards them below. The values are kept
  // by field index and put back by the same index.
  for (int recNo = 1; recNo <= t->RecordCount(); ++recNo) {
    std::vector<Variant> linha;
    for (int i = 0; i < t->FieldCount(); ++i) linha.push_back(t->RowValue(recNo, i));
    linhas.push_back(std::move(linha));
  }
  const int iOrdem = t->FieldByName("ORDEM_CARREGAMENTO")->Index();
  // With A, B and C at 1, 2 and 3, moving B down gives C the 2 and B the 3, and the sort turns the
  // rows into A, C, B. The stable sort keeps rows of equal position in the order they had.
  std::stable_sort(linhas.begin(), linhas.end(), [iOrdem](const auto& a, const auto& b) {
    return a[iOrdem].AsFloat() < b[iOrdem].AsFloat();
  });
  // Writing the sorted rows back is not for the display alone. The release takes each order's
  // position from its row number, and RenumeraOrdemCarregamento numbers the rows as they stand, so
  // a changed field in an unmoved row would be lost.
  t->EmptyTable();
  for (const auto& linha : linhas) {
    t->Append();
    for (int i = 0; i < t->FieldCount(); ++i) t->Fields(i)->SetValue(linha[i]);
    t->Post();
  }
  t->Locate("SEQUENCIAL_PEDIDO", movido);
}

void TF_Faturamento::btnOrdemUpClick(TObject*) { MoveOrdemCarregamento(-1); }
void TF_Faturamento::btnOrdemDownClick(TObject*) { MoveOrdemCarregamento(1); }

// Puts in the modality on which Q_ModalidadePadrao stands, the lowest code right after its
// opening, when the header has none. A value already there is kept, so the method can run both as
// the event and by a direct call from btnAdicionarClick. With the list closed or empty the field
// stays null.
void TF_Faturamento::Q_RomaneioTMPNewRecord(TDataSet& DataSet) {
  TField* modalidade = DataSet.FieldByName("CODIGO_MODALIDADE_FRETE");
  if (modalidade->IsNull() && Q_ModalidadePadrao->Active() && !Q_ModalidadePadrao->IsEmpty())
    modalidade->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
}

// An edit of the header may stand only while there are orders. With none, HabilitaEdicaoRomaneio
// receives false and, on a new romaneio, cancels the edit just begun and empties the table.
void TF_Faturamento::Q_RomaneioTMPAfterEdit(TDataSet&) {
  HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty());
}

// Tells whether the order of this client may go on the romaneio. On true, usuarioInclusaoRomaneio
// and dataInclusaoRomaneio say who let it on and when; the caller must copy them before the next
// call, which overwrites them. On false they still hold the values of an earlier order and mean
// nothing for this one.
bool TF_Faturamento::VerificaClienteInadimplente(const Variant& Empresa, const Variant& Cliente) {
  auto divida = AbreQuery(kSqlClienteInadimplente,
                          {{"CODIGO_CLIENTE", Cliente}, {"CODIGO_EMPRESA", Empresa}});
  // No rows means either that nothing is overdue or that the company does not ask for this check,
  // because the statement itself requires VALIDA_CLIENTE_DEV_ROMANEIO to be 1. In both cases the
  // session's user stands as the one who let the order on.
  if (divida->IsEmpty()) {
    usuarioInclusaoRomaneio = UsuarioAtual();
    dataInclusaoRomaneio = DataHoraServidor();
    return true;
  }
  // The debts come sorted by due date, so the current row of `divida` is the oldest one and its
  // date is the "desde" of the question.
  auto cliente =
      AbreQuery(kSqlNomeCliente, {{"CODIGO_CLIENTE", Cliente}, {"CODIGO_EMPRESA", Empresa}});
  const std::string texto = "O cliente \"" + Cliente.AsString() + " - " +
                            cliente->FieldByName("NOME")->AsString() +
                            "\" possui título vencido desde " +
                            DateToStr(divida->FieldByName("VENCIMENTO")->AsDateTime()) +
                            ". Confirma a inclusão deste pedido no Romaneio?";
  if (Application().MessageBox(texto, ".:Aviso:.", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  // Consent alone is not enough: a user with the permission has to identify himself, who may be
  // someone other than the clerk at the screen.
  Owned<TF_Login_Confirmacao> login = Create<TF_Login_Confirmacao>();
  try {
    login->ShowModal();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // An error in the login form becomes a silent cancellation, which ends the whole release and
    // not this order alone.
    Abort();
  }
  // A login that was not completed refuses the order just as an answer of no does, and the release
  // goes on to the next one.
  if (!login->conectou) return false;
  if (!login->permiteClienteDevRomaneio()) {
    Application().MessageBox(
        "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem "
        "de Romaneio!",
        ".:Aviso:.", MB_OK | MB_ICONERROR);
    return false;
  }
  // The user recorded on the order is the one who authorised it in the login form, not the one of
  // the session.
  usuarioInclusaoRomaneio = login->current_user;
  dataInclusaoRomaneio = DataHoraServidor();
  return true;
}

// Reads the stored rows, not the memory tables, so it has to run after the romaneio is inserted
// and its orders are tied to it, within the same transaction. Called earlier, it would find no
// romaneio for its join and let the orders through.
bool TF_Faturamento::ValidaModalidadeFreteRomaneio(const std::string& Romaneio) {
  // The parameter of the romaneio's own company, as it stands now.
  auto parametro =
      AbreQuery(kSqlValidaTipoFrete, {{"SEQUENCIAL_ROMANEIO", Variant(StrToFloat(Romaneio))}});
  // A company without a parameter row, or with the parameter at 0 or null, accepts mixed
  // modalities.
  if (parametro->IsEmpty() || parametro->FieldByName("VALIDAR")->AsFloat() == 0) return true;
  auto q =
      AbreQuery(kSqlModalidadesPedidos, {{"SEQUENCIAL_ROMANEIO", Variant(StrToFloat(Romaneio))}});
  // COUNT(DISTINCT) ignores nulls: orders with modalities 0, 0 and none count as 1 and pass, while
  // 0 and 1 count as 2 and are refused.
  if (q->FieldByName("QTDE")->AsInteger() > 1) {
    Application().MessageBox(
        "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de "
        "Frete diferentes. Verifique!",
        "Atenção", MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// The clients of the orders tied to the romaneio, at the taxpayer registry.
// Run inside the release's transaction, once the cheaper refusals have had
// their say: what it writes (the client's occurrence and blocking history,
// the order's registry state) goes back with the release when it is refused.
void TF_Faturamento::ConsultaClientesSefazRomaneio(const std::vector<double>& Pedidos) {
  auto consulta = make<TF_ExpedicaoNovoConsultaClienteSefaz>(&Application(),
                                                             "F_ExpedicaoNovoConsultaClienteSefaz");
  // Frees the form on each way out, the cancellation below included, since that leaves the method
  // by an exception.
  ScopeExit libera([consulta] { consulta->Free(); });
  if (!consulta->LiberaPedidos(Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(),
                               Pedidos))
    Abort();
}

// Releases the romaneio in this order: confirmation, questions about overdue clients, the
// transaction with the writing and the remaining checks, and then the return to an empty new
// romaneio. The questions stay outside the transaction, so it is not held open while the clerk
// answers them or another user logs in.
void TF_Faturamento::btnGravaRomaneioClick(TObject*) {
  if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) {
    MessageDlg("Não há pedidos selecionados.", mtWarning, {mbOK}, 0);
    return;
  }
  if (MessageDlg("Deseja liberar o Romaneio para o Faturamento?", mtConfirmation, mbYesNo, 0) !=
      mrYes)
    return;
  // Ends an edit left open by the header's fields or by a lookup, so that its values are part of
  // the row before they are read for the database.
  if (Q_RomaneioTMP->Editing()) Q_RomaneioTMP->Post();
  // The romaneio, its orders and their positions are written whole or not at
  // all; inside a caller's transaction they stay the caller's to commit.
  try {
    // The overdue clients are asked about first, so that an order the clerk
    // leaves off is not checked at the registry for a romaneio it is not on;
    // each order keeps who let it on and when.
    struct Incluido {
      Variant pedido;
      // The row's place in the table, counted from 1, and not the ORDEM_CARREGAMENTO field. An
      // order left off keeps its number unused: of three orders with the second refused, the
      // others are written at 1 and 3, which still sorts them rightly.
      int posicao;
      std::string usuario;
      TDateTime data;
    };
    std::vector<Incluido> incluidos;
    std::vector<double> consultados;
    TMemTable* pedidos = Q_Pedido_RomaneioTMP;
    for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
      // Asked once for each order, so a client with two orders on the romaneio is asked about
      // twice. A refused order goes into neither list and is not written by the loop below.
      if (!VerificaClienteInadimplente(pedidos->FieldByName("CODIGO_EMPRESA")->Value(),
                                       pedidos->FieldByName("CODIGO_CLIENTE")->Value()))
        continue;
      incluidos.push_back({pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value(), pedidos->RecNo(),
                           usuarioInclusaoRomaneio, dataInclusaoRomaneio});
      // The same orders as in `incluidos`, as plain numbers, which is the form the registry
      // consultation takes.
      consultados.push_back(pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    }
    pedidos->First();
    // Every order refused: no romaneio is released without orders.
    if (incluidos.empty())
      Recusa("Nenhum pedido foi incluído no Romaneio. O Romaneio não foi liberado.");
    // The sequence inside follows what each step reads: the romaneio comes before its orders, and
    // the modality check, the registry consultation and the renumbering come after the orders are
    // tied. A refusal or Abort leaves the block as an exception, so the steps done before it are
    // not kept.
    NaTransacao(*Session().FindDatabase("Data_Base"), [&] {
      TDataSet& cab = *Q_RomaneioTMP;
      sequencial_romaneio = cab.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
      const Variant numero = cab.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
      // A stored romaneio already has its row; what the clerk changed in it is written by the
      // update at the end of the block.
      if (edtRomaneio->Text() == "Novo") {
        AbrePermissoesUsuario();
        // A user with no employee row counts as one who may not change orders, and the shorter
        // insert is used.
        const bool completo = !Q_VerificaPermissao->IsEmpty() &&
                              Q_VerificaPermissao->FieldByName("ALTERAR_PEDIDOS")->AsFloat() == 1;
        if (!completo) {
          ExecutaSQL(
              kSqlInsereRomaneio,
              {{"Sequencial_Romaneio", numero},
               {"Codigo_Empresa", cab.FieldByName("CODIGO_EMPRESA")->Value()},
               {"Data_Saida", cab.FieldByName("DATA_SAIDA")->Value()},
               {"Sequencial_Regiao_Venda", cab.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
               {"Usuario_Visto", Variant(UsuarioAtual())},
               {"codigo_objeto_custo", cab.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
               {"codigo_modalidade_frete", TextoOuNulo(cab.FieldByName("FRETE"))}});
        } else {
          ExecutaSQL(
              kSqlInsereRomaneioCompleto,
              {{"Sequencial_Romaneio", numero},
               {"Codigo_Empresa", cab.FieldByName("CODIGO_EMPRESA")->Value()},
               {"Data", cab.FieldByName("DATA")->Value()},
               {"Data_Saida", cab.FieldByName("DATA_SAIDA")->Value()},
               {"Sequencial_Regiao_Venda", cab.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
               {"Usuario_Visto", Variant(UsuarioAtual())},
               {"codigo_objeto_custo", cab.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
               {"codigo_modalidade_frete", cab.FieldByName("CODIGO_MODALIDADE_FRETE")->Value()},
               {"frete", TextoOuNulo(cab.FieldByName("FRETE"))},
               {"numero_lacre", TextoOuNulo(cab.FieldByName("NUMERO_LACRE"))},
               {"horario_lacre", TextoOuNulo(cab.FieldByName("HORARIO_LACRE"))},
               {"observacoes", TextoOuNulo(cab.FieldByName("OBSERVACOES"))},
               {"uf_placa", TextoOuNulo(cab.FieldByName("UF_PLACA"))},
               {"placa_veiculo", TextoOuNulo(cab.FieldByName("PLACA_VEICULO"))},
               {"sequencial_transportadora",
                NumeroOuNulo(cab.FieldByName("SEQUENCIAL_TRANSPORTADORA"))},
               {"codigo_veiculo", NumeroOuNulo(cab.FieldByName("CODIGO_VEICULO"))},
               {"codigo_motorista", NumeroOuNulo(cab.FieldByName("CODIGO_MOTORISTA"))},
               {"codigo_entregador", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR"))},
               {"codigo_entregador2", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR2"))}});
        }
        lblNumeroRomaneio->Caption = "&Romaneio  - " + sequencial_romaneio;
      }

      // Runs for a stored romaneio too. Its orders were tied when they were added, and here their
      // positions, users and dates are written again to agree with the grid and with the answers
      // just given.
      for (const Incluido& i : incluidos)
        ExecutaSQL(kSqlIncluiPedido, {{"sequencial_romaneio", numero},
                                      {"usuario_inclusao_romaneio", Variant(i.usuario)},
                                      {"data_inclusao_romaneio", Variant(i.data)},
                                      {"ordem_carregamento", Variant(i.posicao)},
                                      {"sequencial_pedido", i.pedido}});

      // The message has already been shown by the check, so a silent Abort is enough to undo what
      // was written.
      if (!ValidaModalidadeFreteRomaneio(sequencial_romaneio)) Abort();
      ConsultaClientesSefazRomaneio(consultados);

      auto ordem =
          AbreQuery(kSqlUtilizaOrdemEntrega, {{"codigo_empresa", Variant(CodigoEmpresaCombo())}});
      // Without a parameter row it is not known which way the orders are to be numbered, so the
      // release is refused rather than assuming one.
      if (ordem->IsEmpty())
        Recusa(
            "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de "
            "vendas. ");
      if (ordem->FieldByName("utiliza_ordem_entrega")->AsFloat() == 1) {
        // The last loaded is the first delivered.
        auto q = AbreQuery(kSqlPedidosPorOrdem, {{"SEQUENCIAL_ROMANEIO", numero}});
        // Positions written as 1, 2 and 3 for A, B and C come back as C, B, A and are stored as C
        // 1, B 2, A 3. Gaps left by refused orders disappear: positions 1 and 3 become 2 and 1.
        int posicao = 0;
        // The rows being renumbered are the ones being read. Oracle gives an open query the data
        // as it stood at its opening, so the new positions do not change the order of this loop.
        for (; !q->Eof(); q->Next())
          ExecutaSQL(kSqlOrdemEntrega,
                     {{"ORDEM", Variant(++posicao)},
                      {"SEQUENCIAL_PEDIDO", q->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
      }

      // Written for new and stored romaneios alike. A field left blank goes as NULL, which the
      // chooser relies on: a romaneio whose UF_PLACA or NUMERO_LACRE is NULL stays in its list
      // even when its orders are invoiced.
      ExecutaSQL(kSqlLiberaRomaneio,
                 {{"DATA", cab.FieldByName("DATA")->Value()},
                  {"DATA_SAIDA", cab.FieldByName("DATA_SAIDA")->Value()},
                  {"CODIGO_MODALIDADE_FRETE", cab.FieldByName("CODIGO_MODALIDADE_FRETE")->Value()},
                  {"NUMERO_LACRE", TextoOuNulo(cab.FieldByName("NUMERO_LACRE"))},
                  {"HORARIO_LACRE", TextoOuNulo(cab.FieldByName("HORARIO_LACRE"))},
                  {"OBSERVACOES", TextoOuNulo(cab.FieldByName("OBSERVACOES"))},
                  {"SEQUENCIAL_TRANSPORTADORA",
                   NumeroOuNulo(cab.FieldByName("SEQUENCIAL_TRANSPORTADORA"))},
                  {"CODIGO_VEICULO", NumeroOuNulo(cab.FieldByName("CODIGO_VEICULO"))},
                  {"CODIGO_MOTORISTA", NumeroOuNulo(cab.FieldByName("CODIGO_MOTORISTA"))},
                  {"CODIGO_ENTREGADOR", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR"))},
                  {"CODIGO_ENTREGADOR2", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR2"))},
                  {"PLACA_VEICULO", TextoOuNulo(cab.FieldByName("PLACA_VEICULO"))},
                  {"UF_PLACA", TextoOuNulo(cab.FieldByName("UF_PLACA"))},
                  {"SEQUENCIAL_ROMANEIO", numero}});
    });
  } catch (...) {
    // The memory tables are as they were and edtRomaneio still reads "Novo" for a new romaneio, so
    // the clerk can correct the data and release it again under the same number. The exception
    // goes on, so that the steps after a successful release are skipped.
    HabilitaEdicaoRomaneio(true);
    throw;
  }
  pgcRomaneio->SetActivePageIndex(0);
  // Emptied first, so that orders left off the romaneio are listed again.
  VoltaParaNovo();
  AtualizaPedidosExpedidos();
  // Read again after the commit of the block, so that a romaneio just created can be found in the
  // list.
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
}

// Back to a new romaneio with nothing in memory.
void TF_Faturamento::VoltaParaNovo() {
  // The tables are closed and the box set to "Novo" before HabilitaEdicaoRomaneio runs; with the
  // header closed, that method has nothing left to empty and merely disables the fields. The left
  // list is not refreshed here, so each caller does it afterwards.
  Q_RomaneioTMP->Close();
  Q_Pedido_RomaneioTMP->Close();
  // Forgets the vehicle, so that the same one typed on the next romaneio is looked up again and
  // brings its plate and crew.
  vCodigoVeiculoOld = Variant();
  lblNumeroRomaneio->Caption = "&Romaneio";
  edtRomaneio->SetText("Novo");
  MostraNoEscolhedor("Novo");
  HabilitaEdicaoRomaneio(false);
}

// Throws away what is in memory and writes nothing. On a stored romaneio, orders added or removed
// before this were written at the time and stay so; what is lost are the changes to the header and
// to the loading order.
void TF_Faturamento::btnCancelaRomaneioClick(TObject*) {
  if (MessageDlg("Deseja cancelar a liberação do Romaneio?", mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  VoltaParaNovo();
  AtualizaPedidosExpedidos();
}

// The six tick handlers differ in the grid and in the last argument: 1 ticks the rows, 0 clears
// them and -1 inverts them. These three work on the left grid and its query.
void TF_Faturamento::SpeedButton4Click(TObject*) {
  AlteraSelecao(grdPedidosExpedidosDBTableView1, Q_PedidosExpedidos, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 1);
}
void TF_Faturamento::SpeedButton5Click(TObject*) {
  AlteraSelecao(grdPedidosExpedidosDBTableView1, Q_PedidosExpedidos, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 0);
}
void TF_Faturamento::SpeedButton6Click(TObject*) {
  AlteraSelecao(grdPedidosExpedidosDBTableView1, Q_PedidosExpedidos, "SELECIONA",
                "SEQUENCIAL_PEDIDO", -1);
}
// From here the same three actions for the right grid and the memory table, where a tick marks an
// order for btnRemover.
void TF_Faturamento::SpeedButton3Click(TObject*) {
  AlteraSelecao(grdPedidoRomaneioDBTableView1, Q_Pedido_RomaneioTMP, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 1);
}
void TF_Faturamento::SpeedButton7Click(TObject*) {
  AlteraSelecao(grdPedidoRomaneioDBTableView1, Q_Pedido_RomaneioTMP, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 0);
}
void TF_Faturamento::SpeedButton8Click(TObject*) {
  AlteraSelecao(grdPedidoRomaneioDBTableView1, Q_Pedido_RomaneioTMP, "SELECIONA",
                "SEQUENCIAL_PEDIDO", -1);
}

// ---- transport data of the romaneio being built ----

namespace {

// Puts the header into edit so that a lookup can store its answer.
bool CabecalhoEditavel(TMemTable* cab) {
  // Without a header row there is nowhere to store an answer, and the false makes the lookup end
  // quietly. This happens when focus leaves a transport field while no romaneio is being built.
  if (!cab->Active() || cab->IsEmpty()) return false;
  // A header already being edited or inserted is left so, which keeps what the clerk typed in
  // other fields. Calling Edit fires AfterEdit and with it HabilitaEdicaoRomaneio.
  if (cab->State() == dsBrowse) cab->Edit();
  return true;
}

}  // namespace

// A header code chosen in a search goes into its column, then the field's
// exit runs as if the clerk had typed it.
void TF_Faturamento::PesquisaCabecalho(const std::function<Variant()>& pesquisa, const char* campo,
                                       TDBEdit* edit, void (TF_Faturamento::*saida)(TObject*)) {
  // Tested before the search opens, so the clerk is not asked to choose something that could not
  // be stored.
  if (!CabecalhoEditavel(Q_RomaneioTMP)) return;
  Variant codigo = pesquisa();
  // A search that brings no code leaves the present one and its name as they are.
  if (codigo.IsNull()) return;
  // Written to the field and not to the edit's text, because the exit handlers read the code from
  // Q_RomaneioTMP and ignore the control they are given.
  Q_RomaneioTMP->FieldByName(campo)->SetValue(codigo);
  (this->*saida)(edit);
}

void TF_Faturamento::b_transportadoraClick(TObject*) {
  // The 2 is the column of the search that holds the code. The columns of a search statement can
  // therefore not be reordered without changing this number, or the name would be stored as the
  // code.
  PesquisaCabecalho([] { return PesquisaPalavra(kPesquisaTransportadora, 2); },
                    "SEQUENCIAL_TRANSPORTADORA", DBEdit2, &TF_Faturamento::DBEdit2Exit);
}

void TF_Faturamento::b_veiculoClick(TObject*) {
  // Searched by any column, a word of the description by default, so that a
  // model or a plate narrows a fleet of hundreds.
  PesquisaCabecalho([] { return PesquisaGlobal2(kPesquisaVeiculo, 2, pgWordSearch, 1, 1); },
                    "CODIGO_VEICULO", DBEdit7, &TF_Faturamento::DBEdit7Exit);
}

void TF_Faturamento::b_motoristaClick(TObject*) {
  // Uses the same employee search as both deliverers; what sets them apart is the column written
  // and the exit handler that fetches the name.
  PesquisaCabecalho([] { return PesquisaPalavra(kPesquisaFuncionario, 2); }, "CODIGO_MOTORISTA",
                    DBEdit8, &TF_Faturamento::DBEdit8Exit);
}

void TF_Faturamento::b_entregadorClick(TObject*) {
  PesquisaCabecalho([] { return PesquisaPalavra(kPesquisaFuncionario, 2); }, "CODIGO_ENTREGADOR",
                    DBEdit9, &TF_Faturamento::DBEdit9Exit);
}

void TF_Faturamento::b_entregador2Click(TObject*) {
  PesquisaCabecalho([] { return PesquisaPalavra(kPesquisaFuncionario, 2); }, "CODIGO_ENTREGADOR2",
                    DBE_Entregador2, &TF_Faturamento::DBE_Entregador2Exit);
}

// Brings the carrier's name for the code typed or chosen. An empty or unknown code clears the name
// without a message and leaves the code as typed; an inactive carrier is refused with one.
void TF_Faturamento::DBEdit2Exit(TObject*) {
  if (!CabecalhoEditavel(Q_RomaneioTMP)) return;
  TField* codigo = Q_RomaneioTMP->FieldByName("SEQUENCIAL_TRANSPORTADORA");
  auto limpa = [this] {
    Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->Clear();
    Q_RomaneioTMP->FieldByName("ID_CTE_PEDIDO")->Clear();
  };
  if (codigo->IsNull()) return limpa();
  auto q = AbreQuery(kSqlTransportadora, {{"CODIGO", codigo->Value()}});
  if (q->IsEmpty()) return limpa();
  Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
  // The name is stored before this test, so the clerk sees beside the code which carrier is being
  // refused. A carrier with no entity has nothing to be tested and is accepted.
  if (!q->FieldByName("ID_ENTIDADE")->IsNull() &&
      EntidadeAtiva(q->FieldByName("ID_ENTIDADE")->Value()) != 1) {
    Recusa(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError);
  }
}

// Checks the vehicle and brings its description, capacity, crew and plate. The steps run from
// refusal to convenience: nothing is copied from a vehicle that does not exist or is inactive, and
// the crew and plate come in only where the header has none.
void TF_Faturamento::DBEdit7Exit(TObject*) {
  if (!CabecalhoEditavel(Q_RomaneioTMP)) return;
  TField* codigo = Q_RomaneioTMP->FieldByName("CODIGO_VEICULO");
  if (codigo->IsNull()) {
    Q_RomaneioTMP->FieldByName("DESCRICAO_VEICULO")->Clear();
    vCodigoVeiculoOld = Variant();
    return;
  }
  // Leaving the field with the same vehicle does nothing, so passing through it does not undo a
  // crew the clerk cleared or changed after the first lookup.
  if (!vCodigoVeiculoOld.IsNull() && vCodigoVeiculoOld.AsFloat() == codigo->AsFloat()) return;
  auto eq = AbreQuery(kSqlEquipamento, {{"CODIGO", codigo->Value()}});
  // Recusa has to leave the handler by raising, as the lines below read the vehicle's row without
  // testing for it again.
  if (eq->IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!");
  if (eq->FieldByName("ATIVO_INATIVO")->AsString() != "A")
    Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
  // Remembered only once accepted, so that leaving a refused code again
  // refuses it again.
  vCodigoVeiculoOld = codigo->Value();
  Q_RomaneioTMP->FieldByName("DESCRICAO_VEICULO")->SetValue(eq->FieldByName("DESCRICAO")->Value());
  Q_RomaneioTMP->FieldByName("CAPACIDADE_CARGA")
      ->SetValue(eq->FieldByName("CAPACIDADE_CARGA")->Value());
  // Moves on to the driver, the next thing to fill in. The test comes first because giving the
  // focus to a hidden or disabled control raises an error.
  if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  // With a driver or a first deliverer already on the header the handler ends here, so neither the
  // crew nor the plate is touched.
  if (!Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->IsNull() ||
      !Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->IsNull())
    return;
  auto equipe = AbreQuery(kSqlEquipe, {{"CODIGO", codigo->Value()}});
  const Variant motorista =
      equipe->IsEmpty() ? Variant() : equipe->FieldByName("CODIGO_MOTORISTA")->Value();
  const Variant entregador =
      equipe->IsEmpty() ? Variant() : equipe->FieldByName("CODIGO_ENTREGADOR")->Value();
  // Three cases: both codes are known and both are set; only the driver is known and the deliverer
  // is cleared; or there is no driver and all four fields are cleared. The last one includes a
  // vehicle that has a deliverer but no driver, whose deliverer is not used.
  if (!motorista.IsNull() && !entregador.IsNull()) {
    Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->SetValue(motorista);
    // The exit handlers are called by hand because setting a field does not leave a control. They
    // bring the name and refuse an inactive employee; a refusal of the driver ends the sequence
    // before the deliverer and the plate.
    DBEdit8Exit(DBEdit8);
    Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->SetValue(entregador);
    DBEdit9Exit(DBEdit9);
  } else if (!motorista.IsNull()) {
    Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->SetValue(motorista);
    DBEdit8Exit(DBEdit8);
    Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->Clear();
    Q_RomaneioTMP->FieldByName("NOME_ENTREGADOR")->Clear();
  } else {
    for (const char* campo :
         {"CODIGO_MOTORISTA", "NOME_MOTORISTA", "CODIGO_ENTREGADOR", "NOME_ENTREGADOR"})
      Q_RomaneioTMP->FieldByName(campo)->Clear();
  }
  // A plate already typed is kept. Otherwise plate and state are taken together, so that they
  // belong to the same vehicle; the plate is PLACA_CARRETA when filled and NUMERO_PLACA when not.
  if (Q_RomaneioTMP->FieldByName("PLACA_VEICULO")->AsString().empty()) {
    Q_RomaneioTMP->FieldByName("PLACA_VEICULO")->SetValue(eq->FieldByName("PLACA")->Value());
    Q_RomaneioTMP->FieldByName("UF_PLACA")->SetValue(eq->FieldByName("UF_PLACA")->Value());
  }
}

namespace {
// Stores the employee's name beside its code; an inactive employee is refused.
void ProcuraFuncionario(TMemTable* cab, const char* campo, const char* campoNome,
                        const std::string& papel) {
  // Shared by the driver and both deliverers. `papel` is the word that names the person in the
  // refusal, while the two field names say where the code is read and the name written.
  if (!CabecalhoEditavel(cab)) return;
  TField* codigo = cab->FieldByName(campo);
  TField* nome = cab->FieldByName(campoNome);
  if (codigo->IsNull()) {
    nome->Clear();
    return;
  }
  auto q = AbreQuery(kSqlFuncionario, {{"CODIGO", codigo->Value()}});
  // An unknown code is not refused: the name becomes null, so the empty name beside the code is
  // the clerk's sign that nobody has it.
  nome->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("NOME")->Value());
  // Tested after the name is stored, so a refused employee is shown by name. One without an entity
  // has no state to look up and passes.
  if (!q->IsEmpty() && !q->FieldByName("ID_ENTIDADE")->IsNull() &&
      EntidadeAtiva(q->FieldByName("ID_ENTIDADE")->Value()) != 1)
    Recusa("Atenção! Esse " + papel +
               " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
           mtError);
}
}  // namespace

// Runs when the clerk leaves the field, after a search, and from DBEdit7Exit when a vehicle brings
// its usual driver.
void TF_Faturamento::DBEdit8Exit(TObject*) {
  ProcuraFuncionario(Q_RomaneioTMP, "CODIGO_MOTORISTA", "NOME_MOTORISTA", "Motorista");
}
void TF_Faturamento::DBEdit9Exit(TObject*) {
  ProcuraFuncionario(Q_RomaneioTMP, "CODIGO_ENTREGADOR", "NOME_ENTREGADOR", "Entregador 1");
}
// Reached by typing or by the search. A vehicle does not bring a second deliverer, since
// kSqlEquipe returns just one.
void TF_Faturamento::DBE_Entregador2Exit(TObject*) {
  ProcuraFuncionario(Q_RomaneioTMP, "CODIGO_ENTREGADOR2", "NOME_ENTREGADOR2", "Entregador 2");
}

// A free function that takes the owner, so it can be used without a TF_Faturamento. The query it
// returns is handed to CarregaUFsPlaca, which opens it.
TQuery* CriaQueryUF(TComponent* dono) { return QueryDaTela(dono, "Q_UF", kSqlUF); }

// Reads the states afresh at each call and fills the list from the start. The clearing keeps them
// from being listed twice when the tab is entered again, and the empty first item lets the clerk
// take the state off a plate. The query is left open.
void CarregaUFsPlaca(TQuery* Q_UF, TStrings& Itens) {
  Q_UF->Close();
  Q_UF->Open();
  Itens.Clear();
  Itens.Add("");
  for (Q_UF->First(); !Q_UF->Eof(); Q_UF->Next()) Itens.Add(Q_UF->FieldByName("UF")->AsString());
}

}  // namespace vorta

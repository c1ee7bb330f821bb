#pragma once
// The statements of the incoming-note header's lookup fields that both
// detail screens run the same way: company, currency, requester, issuer,
// rural property, carrier, transport modality and product reception, with
// the item sums and weights the header takes from its items. Each screen
// keeps its own handlers; parameters are bound, and the texts completed
// with a code say so beside them.

#include <string>

namespace vorta {
class TDataSet;
class TWinControl;
class Variant;
}  // namespace vorta

namespace vorta::campos_nota_entrada {

// The note's carrier by its SEQUENCIAL_TRANSPORTADORA: none (0 or less)
// empties its name; an unknown one is refused (focus on Foco); a known one
// brings its name, plate and plate state, and one of an inactive entity is
// refused after that (focus on Foco too).
void PreencheTransportadora(TDataSet& Nota, TWinControl* Foco);

// The clerk picks one of the suppliers sharing `CNPJ`: its code, name and
// state, all Null when the search is cancelled.
void EscolheFornecedorCNPJ(const std::string& CNPJ, Variant& Codigo, Variant& RazaoSocial,
                           Variant& UF);

inline constexpr const char* kSqlSomaItens = R"sql(
SELECT /*PRG #1754*/ nvl(SUM(t.valor_icms_st),0) valor_total_icms_st,
       nvl(SUM(t.valor_frete),0) valor_frete,
       nvl(SUM(t.valor_imposto_importacao),0) valor_imposto_importacao
  FROM vorta_mat.item_entrada t
 WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// An item weighs its quantity in kilograms, or its boxes times the
// product's net weight when the product is weighed per box; its tare is
// the packaging's.
inline constexpr const char* kSqlPesoNota = R"sql(
SELECT NVL(SUM(X.PESO_LIQUIDO), 0) PESO_LIQUIDO, NVL(SUM(X.PESO_LIQUIDO + X.TARA), 0) PESO_BRUTO
  FROM (SELECT CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE
                    WHEN P.APURACAO_QUANTIDADE_EXPEDIDA = 0
                    THEN NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE) * P.PESO_LIQUIDO
                    ELSE I.QUANTIDADE END PESO_LIQUIDO,
               NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0) +
               NVL(P.EMBALAGEM_COLETIVA, 0) TARA
          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_VEN.PRODUTO P, VORTA_VEN.EMBALAGEM E
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND E.ID_EMBALAGEM (+) = P.ID_EMBALAGEM) X
)sql";

inline constexpr const char* kSqlPesquisaEmpresa = R"sql(
select /*PRG #1754*/ codigo_empresa "Código Empresa", razao_social "Razão Social"
  from vorta_fis.empresa
 where vorta.permissao_empresa(empresa.codigo_empresa) = 1
)sql";

inline constexpr const char* kSqlEmpresa = R"sql(
SELECT /*PRG #1754*/ E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS
  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P
 WHERE E.ID_PAIS = P.ID_PAIS
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
)sql";

inline constexpr const char* kSqlPesquisaIndice = R"sql(
SELECT /*PRG #1754*/ descricao "Descrição", codigo_indice "Código" FROM VORTA_FIN.indice
)sql";

inline constexpr const char* kSqlPesquisaSolicitante = R"sql(
Select /*PRG #1754*/ f.nome "Nome", f.codigo_funcionario "Código"
  from vorta_rh.funcionario f, vorta_ven.v_entidade e
 where f.id_entidade = e.id_entidade
and f.nome like :wordsearch
)sql";

inline constexpr const char* kSqlModalidadeTransporte = R"sql(
SELECT ID_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP DESCRICAO, NVL(UTILIZA_PLACA, 0) UTILIZA_PLACA
  FROM VORTA_MAT.MODALIDADE_TRANSPORTE
 WHERE CODIGO_MODALIDADE_TRANSPORTE = :CODIGO
)sql";

inline constexpr const char* kSqlPesquisaModalidade = R"sql(
SELECT CODIGO_MODALIDADE_TRANSPORTE "Código", DESCRICAO_MODALIDADE_TRANSP "Descrição" FROM VORTA_MAT.MODALIDADE_TRANSPORTE WHERE UPPER(DESCRICAO_MODALIDADE_TRANSP) LIKE UPPER(:wordsearch)
)sql";

inline constexpr const char* kSqlTransportadora = R"sql(
SELECT RAZAO_SOCIAL, PLACA_VEICULO, UF_PLACA, ID_ENTIDADE
  FROM VORTA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
)sql";

inline constexpr const char* kSqlPesquisaTransportadora = R"sql(
SELECT RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código" FROM VORTA_VEN.TRANSPORTADORA WHERE UPPER(RAZAO_SOCIAL) LIKE UPPER(:wordsearch)
)sql";

// Receptions of the note's supplier and company for which no note exists
// yet, by number and series or by link.
inline constexpr const char* kSqlRecepcao = R"sql(
SELECT R.ID_RECEPCAO_PRODUTO
  FROM VORTA_VEN.RECEPCAO_PRODUTO R, VORTA_MAT.FORNECEDOR F
 WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO
   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND R.ID_ENTIDADE = F.ID_ENTIDADE
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)
)sql";

inline constexpr const char* kSqlRecepcaoLigada = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO
)sql";

inline constexpr const char* kSqlPesquisaRecepcao = R"sql(
SELECT R.ID_RECEPCAO_PRODUTO "Código Recepção", R.DATA_RECEPCAO "Data", R.NUMERO_ROMANEIO "Nº Romaneio"
  FROM VORTA_VEN.RECEPCAO_PRODUTO R, VORTA_MAT.FORNECEDOR F
 WHERE R.CODIGO_EMPRESA = EMPRESA
   AND F.CODIGO_FORNECEDOR = FORNECEDOR
   AND R.ID_ENTIDADE = F.ID_ENTIDADE
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)
)sql";

inline constexpr const char* kSqlPesquisaFornecedor = R"sql(
SELECT F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código", F.CGC "CGC",
       F.NOME_FANTASIA "Fantasia"
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE IN (SELECT E.ID_ENTIDADE FROM VORTA_VEN.V_ENTIDADE E)
   AND UPPER(F.RAZAO_SOCIAL) LIKE :wordsearch
 ORDER BY F.RAZAO_SOCIAL
)sql";

inline constexpr const char* kSqlPesquisaCliente = R"sql(
SELECT C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código", C.CGC "CGC",
       C.NOME_FANTAZIA "Fantasia"
  FROM VORTA_FIN.CLIENTE C
 WHERE C.ID_ENTIDADE IN (SELECT E.ID_ENTIDADE FROM VORTA_VEN.V_ENTIDADE E)
   AND UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch
 ORDER BY C.RAZAO_SOCIAL
)sql";

inline constexpr const char* kSqlUFPropriedade = R"sql(
SELECT /*PRG #6753*/ CI.UF, PR.DESCRICAO
  FROM VORTA_VEN.V_PROPRIEDADE_RURAL PR, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND CE.CEP (+) = PR.CEP
   AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE
)sql";

inline constexpr const char* kSqlPesquisaPropriedade = R"sql(
SELECT PR.ID_PROPRIEDADE_RURAL "Código", PR.INSCRICAO_PRODUTOR "Inscrição", PR.DESCRICAO "Nome",
       PR.ENDERECO "Endereço"
  FROM VORTA_VEN.V_PROPRIEDADE_RURAL PR
 WHERE PR.ID_ENTIDADE = :ID_ENTIDADE
   AND UPPER(PR.DESCRICAO) LIKE :wordsearch
)sql";

// The issuer by its code or its CNPJ.
inline constexpr const char* kSqlFornecedores = R"sql(
SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE
  FROM VORTA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO OR CGC = :CNPJ
 ORDER BY CODIGO_FORNECEDOR
)sql";

inline constexpr const char* kSqlClientes = R"sql(
SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, UF, CGC, ID_ENTIDADE
  FROM VORTA_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO OR CGC = :CNPJ
 ORDER BY CODIGO_CLIENTE
)sql";

// What the issuer's supplier decides on the header: its country (plate
// mask), its entity type (number mask) and whether it has rural properties.
inline constexpr const char* kSqlDadosFornecedor = R"sql(
SELECT PA.CODIGO_PAIS, E.TIPO_ENTIDADE,
       (SELECT COUNT(*) FROM VORTA_VEN.V_PROPRIEDADE_RURAL PR
         WHERE PR.ID_ENTIDADE = F.ID_ENTIDADE) PROPRIEDADES
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE E, VORTA_FIS.PAIS PA
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND E.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND PA.ID_PAIS (+) = E.ID_PAIS
)sql";

// The suppliers sharing one CNPJ, for the clerk to pick one.
inline constexpr const char* kSqlEscolheFornecedor = R"sql(
SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social", F.ENDERECO "Endereço", F.UF "UF"
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CGC = :CNPJ
   AND UPPER(F.RAZAO_SOCIAL) LIKE :wordsearch
)sql";

inline constexpr const char* kSqlPropriedadesDaEntidade = R"sql(
SELECT COUNT(*) QTD FROM VORTA_VEN.V_PROPRIEDADE_RURAL WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The freight and transport modalities a category imposes, and the
// freight towns.
// Modality 0 is stored as "C" (sender) and 1 as "F" (recipient); layouts
// before 4.00 know only 0 to 4 and 9.
inline constexpr const char* kSqlModalidadeFrete = R"sql(
SELECT DECODE(CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F', TO_CHAR(CODIGO_MODALIDADE_FRETE)) CODIGO,
       CODIGO_MODALIDADE_FRETE || ' - ' || SUBSTR(DESCRICAO, 1, 120) DESCRICAO
  FROM VORTA_FIS.MODALIDADE_FRETE_NFE
 WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
    OR TO_NUMBER(SUBSTR(NVL(:VERSAO_XML_NFE, '3.10'), 1, 1)) > 3
 ORDER BY CODIGO_MODALIDADE_FRETE
)sql";

inline constexpr const char* kSqlModalidadesCategoria = R"sql(
select sequencial_categoria_entrada, tipo_frete, id_modalidade_transporte
  from vorta_mat.categoria_nota_entrada
 where ((tipo_frete is not null) or (id_modalidade_transporte is not null))
   and sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

inline constexpr const char* kSqlPesquisaCidade = R"sql(
SELECT id_cidade "Código", Descricao "Cidade", UF FROM vorta_fin.cidade
)sql";

// The carrier record of the party that issued the CT-e: the carrier with
// the issuer's own entity.
inline constexpr const char* kSqlTransportadoraEmitente = R"sql(
SELECT T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL, T.ID_ENTIDADE
  FROM VORTA_VEN.TRANSPORTADORA T
 WHERE T.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY T.SEQUENCIAL_TRANSPORTADORA
)sql";

}  // namespace vorta::campos_nota_entrada

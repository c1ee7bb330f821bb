#include "incoming/RegrasMaterialItemEntrada.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlMaterialMaterialItemEntrada = R"sql(
SELECT M.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA,
       M.DESTACA_IPI_BASE_CALCULO_ICMS, M.ID_CLASSIFICACAO_FISCAL, M.SITUACAO,
       M.CODIGO_ALMOXARIFADO, NVL(M.UTILIZA_LOTE_VALIDADE, 'N') UTILIZA_LOTE_VALIDADE,
       M.TIPO_MATERIAL, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA, CF.CODIGO_NCM,
       VORTA.SO_NUMERO(CF.CODIGO_NCM) NCM,
       NVL((SELECT MAX(1) FROM VORTA_VEN.PRODUTO P, VORTA_VEN.COMPOSICAO C
             WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
               AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0) POSSUI_COMPOSICAO,
       (SELECT UM.DESCRICAO FROM VORTA_MAT.UNIDADE_MEDIDA UM
         WHERE UM.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA) DESC_UNIDADE_ENTRADA,
       (SELECT MAX(P.DESCRICAO_FATURAMENTO)
          FROM VORTA_VEN.PRODUTO P, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
               VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
         WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
           AND BI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
           AND B.ID_BOLETIM_OCORRENCIA_DEV = BI.ID_BOLETIM_OCORRENCIA_DEV
           AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) DESCRICAO_FATURAMENTO,
       (SELECT MAX(P.DESCRICAO_EXPORTACAO)
          FROM VORTA_VEN.PRODUTO P, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
               VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.CONTAINER C,
               VORTA_VEN.CONTAINER_PRODUTO CP
         WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
           AND BI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
           AND B.ID_BOLETIM_OCORRENCIA_DEV = BI.ID_BOLETIM_OCORRENCIA_DEV
           AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND C.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
           AND CP.ID_CONTAINER = C.ID_CONTAINER
           AND CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) DESC_EXPORTACAO
  FROM VORTA_MAT.MATERIAL M, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE CF.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlUnidadeCompra = R"sql(
SELECT VORTA_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) UNIDADE FROM DUAL
)sql";

// The material's own warehouse when it is one of the company's.
constexpr const char* kSqlAlmoxarifadoMaterial = R"sql(
SELECT M.CODIGO_ALMOXARIFADO
  FROM VORTA_MAT.MATERIAL M, VORTA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// Else the lowest active stock warehouse of the company (or of none), else
// the material's own.
constexpr const char* kSqlAlmoxarifadoEstoque = R"sql(
SELECT NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO)
              FROM VORTA_MAT.ESTOQUE E, VORTA_MAT.V_ALMOXARIFADO A
             WHERE A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
               AND E.CODIGO_MATERIAL = M.CODIGO_MATERIAL
               AND E.ATIVO = 1
               AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA OR A.CODIGO_EMPRESA IS NULL)),
           M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlDescontoCusto = R"sql(
SELECT NVL(P.SUBSTITUICAO_PIS_COFINS, 0) SUBSTITUICAO_PIS_COFINS,
       NVL(PM.DESCONTO_AUTOMATICO_CUSTO, 0) DESCONTO_AUTOMATICO_CUSTO,
       NVL(PM.PERCENTUAL_DESCONTO_CUSTO, 0) PERCENTUAL_DESCONTO_CUSTO
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.MATERIAL M, VORTA_MAT.PARAMETRO_MATERIAIS PM
 WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.UNIDADE = M.CODIGO_UNIDADE_MEDIDA
   AND PM.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlMaterialFornecedorMaterialItemEntrada = R"sql(
SELECT MF.CODIGO_MATERIAL, M.NOME NOME_MATERIAL
  FROM VORTA_MAT.MATERIAL_FORNECEDOR MF, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
)sql";

constexpr const char* kSqlPesquisaMaterial = R"sql(
SELECT M.NOME "Nome", M.CODIGO_MATERIAL "Código", P.CODIGO_PRODUTO "Código Produto",
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') "Situação"
  FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P
 WHERE P.CODIGO_MATERIAL (+) = M.CODIGO_MATERIAL
)sql";

// With the suppliers' own codes: the note's supplier's, or none.
constexpr const char* kSqlPesquisaMaterialFornecedor = R"sql(
SELECT M.NOME "Nome", M.CODIGO_MATERIAL "Código",
       MF.CODIGO_MATERIAL_FORNECEDOR "Código Fornecedor", P.CODIGO_PRODUTO "Código Produto",
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') "Situação"
  FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P, VORTA_MAT.MATERIAL_FORNECEDOR MF
 WHERE P.CODIGO_MATERIAL (+) = M.CODIGO_MATERIAL
   AND MF.CODIGO_MATERIAL (+) = M.CODIGO_MATERIAL
   AND (MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR MF.CODIGO_FORNECEDOR IS NULL)
)sql";

// A note of a category that asks for an occurrence bulletin takes only
// materials returned under some bulletin.
constexpr const char* kSqlSoMateriaisDeBoletim = R"sql(
   AND EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, VORTA_VEN.PRODUTO PB
                WHERE PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
                  AND PB.CODIGO_MATERIAL = M.CODIGO_MATERIAL)
)sql";

// Only a material with all five IVA parameters has them.
constexpr const char* kSqlParametrosIva = R"sql(
SELECT M.IVA_CODIGO_CFOP, M.IVA_RUBRO, M.IVA_INCISO, M.IVA_CAIXA, M.IVA_ALIQUOTA
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.IVA_CODIGO_CFOP IS NOT NULL
   AND M.IVA_RUBRO IS NOT NULL
   AND M.IVA_INCISO IS NOT NULL
   AND M.IVA_CAIXA IS NOT NULL
   AND M.IVA_ALIQUOTA IS NOT NULL
)sql";

constexpr const char* kSqlPesquisaAlmoxarifado = R"sql(
SELECT A.NOME "Nome", A.CODIGO_ALMOXARIFADO "Código"
  FROM VORTA_MAT.V_ALMOXARIFADO A, VORTA_MAT.ESTOQUE E
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND E.ATIVO = 1
   AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY A.NOME
)sql";

constexpr const char* kSqlMaterialAplicacao = R"sql(
SELECT NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA, M.TIPO_MATERIAL
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlOrdemCompraAprovada = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OC, VORTA_MAT.ITEM_COMPRA IC
 WHERE IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
   AND IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA
   AND IC.APROVADO = 1
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlExcluiCustos = R"sql(
DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

// The issued storage-remittance notes to the supplier's own customer entity
// that carry the item's material.
constexpr const char* kSqlPesquisaNotaRemessa = R"sql(
SELECT DISTINCT NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C,
       VORTA_MAT.FORNECEDOR F, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
 WHERE NS.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY NS.DATA_SAIDA
)sql";

// One of them by its number.
constexpr const char* kSqlNotaRemessa = R"sql(
SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C,
       VORTA_MAT.FORNECEDOR F
 WHERE NS.NOTA_SAIDA = :NOTA_SAIDA
   AND NS.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
                WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL)
)sql";

// The items of the stored note (company, number, series, supplier) kept in a
// warehouse that a physical reception has used, with that warehouse's name.
constexpr const char* kSqlValidaNotaAlmoxarifado = R"sql(
SELECT (SELECT MIN(R.ID_RECEPCAO_PRODUTO)
          FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO R
         WHERE R.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO) ID_RECEPCAO_PRODUTO,
       I.CODIGO_ALMOXARIFADO ALMOXARIFADO_RECEPCAO, N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA,
       N.SERIE, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, N.DATA_EMISSAO, I.CODIGO_MATERIAL,
       A.NOME NOME_ALMOXARIFADO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.ALMOXARIFADO A
 WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.SERIE = :SERIE
   AND N.CODIGO_FORNECEDOR = :ENTIDADE
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND EXISTS (SELECT 1
                 FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO R
                WHERE R.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO)
 ORDER BY N.SEQUENCIAL_NOTA_ENTRADA, I.SEQUENCIAL_ITEM_ENTRADA
)sql";

std::string TextoDe(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

void DefineMaterialItemEntrada(TDataSet* ds, const char* campo, const Variant& valor) {
  if (TField* f = ds->FindField(campo)) f->SetValue(valor);
}

// 0 for null or a field the row does not carry, also on a row being inserted.
double NumeroDe(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f && !f->IsNull() ? ValorOuZero(f->Value()) : 0;
}

Variant ValorDe(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? f->Value() : Variant();
}

}  // namespace

Owned<TQuery> MaterialItemEntrada(const Variant& material, const Variant& nota) {
  return AbreQuery(kSqlMaterialMaterialItemEntrada,
                   {{"CODIGO_MATERIAL", material}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

std::string NomeMaterialItemEntrada(TQuery* material, bool comBoletim) {
  // A returned export product is named as it was shipped in its container,
  // else as it was billed.
  if (comBoletim)
    for (const char* campo : {"DESC_EXPORTACAO", "DESCRICAO_FATURAMENTO"}) {
      const std::string nome = TextoDe(material, campo);
      if (!nome.empty()) return nome;
    }
  return TextoDe(material, "NOME");
}

Variant UnidadeCompraItemEntrada(const Variant& nota, const Variant& material) {
  // A unit the database cannot propose leaves the clerk's.
  try {
    auto q = AbreQuery(kSqlUnidadeCompra,
                       {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_MATERIAL", material}});
    if (q->IsEmpty()) return Variant();
    return q->FieldByName("UNIDADE")->Value();
  } catch (const EDatabaseError&) {
    return Variant();
  }
}

Variant AlmoxarifadoPadraoItemEntrada(const Variant& empresa, const Variant& material) {
  auto proprio = AbreQuery(kSqlAlmoxarifadoMaterial,
                           {{"CODIGO_EMPRESA", empresa}, {"CODIGO_MATERIAL", material}});
  if (!proprio->IsEmpty() && !proprio->FieldByName("CODIGO_ALMOXARIFADO")->IsNull())
    return proprio->FieldByName("CODIGO_ALMOXARIFADO")->Value();
  auto estoque = AbreQuery(kSqlAlmoxarifadoEstoque,
                           {{"CODIGO_EMPRESA", empresa}, {"CODIGO_MATERIAL", material}});
  if (estoque->IsEmpty()) return Variant();
  return estoque->FieldByName("CODIGO_ALMOXARIFADO")->Value();
}

std::optional<double> DescontoCustoItemEntrada(const Variant& empresa, const Variant& material) {
  auto q =
      AbreQuery(kSqlDescontoCusto, {{"CODIGO_EMPRESA", empresa}, {"CODIGO_MATERIAL", material}});
  if (q->IsEmpty() || NumeroCampo(q.get(), "DESCONTO_AUTOMATICO_CUSTO") != 1) return std::nullopt;
  return NumeroCampo(q.get(), "SUBSTITUICAO_PIS_COFINS") != 0
             ? 0.0
             : NumeroCampo(q.get(), "PERCENTUAL_DESCONTO_CUSTO");
}

Owned<TQuery> ParametrosIvaMaterial(const Variant& material) {
  return AbreQuery(kSqlParametrosIva, {{"CODIGO_MATERIAL", material}});
}

bool AplicaParametrosIvaItem(TDataSet* item, const std::string& material, TWinControl* foco) {
  auto iva = ParametrosIvaMaterial(Variant(material));
  if (iva->IsEmpty()) {
    MessageDlg("ATENÇÃO! \rO Produto informado " + material + " - " +
                   TextoDe(item, "NOME_MATERIAL") +
                   "\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
               mtError, {mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    return false;
  }
  const std::pair<const char*, const char*> campos[] = {
      {"CODIGO_NATUREZA_OPERACAO", "IVA_CODIGO_CFOP"},
      {"CODIGO_SITUACAO_TRIBUTARIA", "IVA_RUBRO"},
      {"IVA_INCISO", "IVA_INCISO"},
      {"IVA_CAIXA", "IVA_CAIXA"},
      {"ICMS", "IVA_ALIQUOTA"}};
  for (const auto& [campo, parametro] : campos)
    DefineMaterialItemEntrada(item, campo, iva->FieldByName(parametro)->Value());
  return true;
}

Owned<TQuery> MaterialDoFornecedor(const Variant& fornecedor, const std::string& codigo) {
  return AbreQuery(
      kSqlMaterialFornecedorMaterialItemEntrada,
      {{"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_MATERIAL_FORNECEDOR", Variant(codigo)}});
}

Variant PesquisaMaterialItemEntrada(double fornecedor, bool soDeBoletim) {
  std::string sql = kSqlPesquisaMaterial;
  if (ValorOuZero(ValorConfiguracao("utiliza_material_fornecedor")) == 1 && fornecedor != 0) {
    // The supplier is the note's, a number the database gave: no text of
    // the clerk's reaches the statement.
    sql = kSqlPesquisaMaterialFornecedor;
    sql.replace(sql.find(":CODIGO_FORNECEDOR"), 18, NumeroSQL(fornecedor));
  }
  while (!sql.empty() && (sql.back() == '\n' || sql.back() == ' ')) sql.pop_back();
  if (soDeBoletim) sql += kSqlSoMateriaisDeBoletim;
  // Blocked materials stand out in red so the clerk avoids them before the
  // exit has to warn; the selected row stays readable on its highlight.
  auto pintura = [](TDBGrid* grade, int recNo, TColumn*, TGridDrawState estado, TFont& fonte) {
    TField* situacao = grade->DataSet()->FindField("Situação");
    if (situacao && grade->DataSet()->RowValue(recNo, situacao->Index()).AsString() == "Bloqueado")
      fonte.Color = clRed;
    if (estado & gdSelected) fonte.Color = clWhite;
  };
  return PesquisaGlobal2(sql, 2, pgWordSearch, 1, 1, pintura);
}

Variant PesquisaAlmoxarifadoItemEntrada(const Variant& material, const Variant& empresa) {
  return PesquisaLista(kSqlPesquisaAlmoxarifado, 2,
                       {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", empresa}});
}

TAplicacaoDiretaMaterial AplicacaoDiretaMaterial(const Variant& material) {
  auto q = AbreQuery(kSqlMaterialAplicacao, {{"CODIGO_MATERIAL", material}});
  if (q->IsEmpty()) return {};
  return {true, TextoDe(q.get(), "TIPO_MATERIAL"), NumeroCampo(q.get(), "APLICACAO_DIRETA") == 1};
}

bool ExisteOrdemCompraAprovadaItemEntrada(const Variant& material, const Variant& nota) {
  auto q = AbreQuery(kSqlOrdemCompraAprovada,
                     {{"CODIGO_MATERIAL", material}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
  return NumeroCampo(q.get(), "QUANTIDADE") > 0;
}

void ExcluiDistribuicaoItemEntrada(const Variant& nota, const Variant& material,
                                   const Variant& almoxarifado) {
  ExecutaSQL(kSqlExcluiCustos, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                {"CODIGO_MATERIAL", material},
                                {"CODIGO_ALMOXARIFADO", almoxarifado}});
}

void VerificaAplicacaoDiretaItem(TDataSet* item, TDataSet* nota, TDBCheckBox* caixa) {
  const TAplicacaoDiretaMaterial material =
      AplicacaoDiretaMaterial(item->FieldByName("CODIGO_MATERIAL")->Value());
  if (!material.existe) return;
  // The box holds the clerk's click until the record takes it.
  const bool marcada = caixa->Checked() || NumeroDe(item, "APLICACAO_DIRETA") == 1;
  if (material.tipo == "P" && marcada) {
    if (!item->Editing()) item->Edit();
    DefineMaterialItemEntrada(item, "APLICACAO_DIRETA", Variant(0));
    Recusa(
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação Direta somente é permitido para Material e Serviço. Por favor verifique.",
        mtError);
  }
  if (material.tipo == "M" && item->Editing() &&
      !ExisteOrdemCompraAprovadaItemEntrada(item->FieldByName("CODIGO_MATERIAL")->Value(),
                                            ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA"))) {
    if (material.sempre) DefineMaterialItemEntrada(item, "APLICACAO_DIRETA", Variant(1));
    caixa->SetEnabled(!material.sempre);
  }
}

void PosicionaPaineisCodigoItem(TControl* produto, TControl* remessa, TControl* fabricante,
                                TControl* aplicacao, bool comRemessa) {
  auto direita = [](TControl* c) { return c->Left + c->Width; };
  remessa->SetVisible(comRemessa);
  if (comRemessa) remessa->Left = direita(produto);
  fabricante->Left = direita(comRemessa ? remessa : produto);
  aplicacao->Left = direita(fabricante);
}

void NotaRemessaDoItem(TDataSet* item, TDataSet* nota, TWinControl* edit,
                       const std::string& texto) {
  if (Trim(texto).empty()) {
    DefineMaterialItemEntrada(item, "SEQUENCIAL_NOTA_SAIDA", Variant());
    return;
  }
  const Variant remessa = NotaRemessaItemEntrada(texto, ValorDe(nota, "CODIGO_FORNECEDOR"),
                                                 item->FieldByName("CODIGO_MATERIAL")->Value());
  DefineMaterialItemEntrada(item, "SEQUENCIAL_NOTA_SAIDA", remessa);
  if (remessa.IsNull())
    Recusa("Atenção! Nota Remessa não localizada. Por favor verifique.", mtInformation, edit);
}

bool MaterialDoFornecedorNoItem(TDataSet* item, TDataSet* nota, const std::string& codigo) {
  if (!item->Editing()) item->Edit();
  auto achado = MaterialDoFornecedor(ValorDe(nota, "CODIGO_FORNECEDOR"), codigo);
  if (achado->IsEmpty()) return false;
  if (!item->FieldByName("CODIGO_MATERIAL")->ReadOnly) {
    DefineMaterialItemEntrada(item, "NOME_MATERIAL", achado->FieldByName("NOME_MATERIAL")->Value());
    DefineMaterialItemEntrada(item, "CODIGO_MATERIAL",
                              achado->FieldByName("CODIGO_MATERIAL")->Value());
  }
  DefineMaterialItemEntrada(item, "CODIGO_MATERIAL_FORNECEDOR", Variant(codigo));
  return true;
}

Variant PesquisaNotaRemessaItemEntrada(const Variant& fornecedor, const Variant& material) {
  return PesquisaGlobal2(kSqlPesquisaNotaRemessa, 1, pgWordSearch, 1, 1,
                         {{"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_MATERIAL", material}});
}

Variant NotaRemessaItemEntrada(const std::string& numero, const Variant& fornecedor,
                               const Variant& material) {
  auto q = AbreQuery(kSqlNotaRemessa, {{"NOTA_SAIDA", Variant(TextoParaValor(numero, -1))},
                                       {"CODIGO_FORNECEDOR", fornecedor},
                                       {"CODIGO_MATERIAL", material}});
  if (q->IsEmpty()) return Variant();
  return q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
}

std::string DivergenciaAlmoxarifadoRecepcao(TDataSet* nota, TDataSet* item,
                                            const std::string& textoAlmoxarifado) {
  if (TextoDe(item, "CODIGO_MATERIAL").empty()) return "";
  auto recepcao =
      AbreQuery(kSqlValidaNotaAlmoxarifado, {{"CODIGO_EMPRESA", ValorDe(nota, "CODIGO_EMPRESA")},
                                             {"NOTA_ENTRADA", ValorDe(nota, "NOTA_ENTRADA")},
                                             {"SERIE", ValorDe(nota, "SERIE")},
                                             {"ENTIDADE", ValorDe(nota, "CODIGO_FORNECEDOR")}});
  if (recepcao->IsEmpty() ||
      NumeroDe(item, "CODIGO_ALMOXARIFADO") ==
          NumeroCampo(recepcao.get(), "ALMOXARIFADO_RECEPCAO") ||
      NumeroDe(item, "CODIGO_MATERIAL") != NumeroCampo(recepcao.get(), "CODIGO_MATERIAL"))
    return "";
  const std::string modelo =
      "O Almoxarifado: %s - %s está Divergente do Almoxarifado %s - %s Informado nos Itens da Nota: %s Série: %s Emitida Dia: %s Por Favor, Verifique o Almoxarifado!";
  // The values fill the place-holders in order; a name that itself holds
  // "%s" is shown as typed.
  std::string mensagem;
  size_t de = 0;
  for (const std::string& valor :
       {textoAlmoxarifado, TextoDe(item, "NOME_ALMOXARIFADO"),
        TextoDe(recepcao.get(), "ALMOXARIFADO_RECEPCAO"),
        TextoDe(recepcao.get(), "NOME_ALMOXARIFADO"), TextoDe(recepcao.get(), "NOTA_ENTRADA"),
        TextoDe(recepcao.get(), "SERIE"), recepcao->FieldByName("DATA_EMISSAO")->AsString()}) {
    const size_t lugar = modelo.find("%s", de);
    mensagem += modelo.substr(de, lugar - de) + valor;
    de = lugar + 2;
  }
  return mensagem + modelo.substr(de);
}

}  // namespace vorta

// The material of an item: leaving the material code checks it and copies
// the material's name, units, fiscal classification and flags into the
// item, proposes the purchase unit and the warehouse and applies the
// company's automatic cost discount; the material can also be picked in the
// search or through the supplier's own product code.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

constexpr const char* kSqlMaterial = R"sql(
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

constexpr const char* kSqlMaterialFornecedor = R"sql(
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

// The material's name for the item. A returned export product is named as it was shipped in its
// container, else as it was billed.
std::string NomeDoItem(TQuery* material, bool comBoletim) {
  if (comBoletim)
    for (const char* campo : {"DESC_EXPORTACAO", "DESCRICAO_FATURAMENTO"}) {
      const std::string nome = Texto(material, campo);
      if (!nome.empty()) return nome;
    }
  return Texto(material, "NOME");
}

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

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaParametrosIva(const std::string& material) {
  TQuery* item = MainTable;
  auto iva = AbreQuery(kSqlParametrosIva, {{"CODIGO_MATERIAL", Variant(material)}});
  if (iva->IsEmpty()) {
    MessageDlg("ATENÇÃO! \rO Produto informado " + material + " - " + Texto(item, "NOME_MATERIAL") +
                   "\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
               mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  const std::pair<const char*, const char*> campos[] = {
      {"CODIGO_NATUREZA_OPERACAO", "IVA_CODIGO_CFOP"},
      {"CODIGO_SITUACAO_TRIBUTARIA", "IVA_RUBRO"},
      {"IVA_INCISO", "IVA_INCISO"},
      {"IVA_CAIXA", "IVA_CAIXA"},
      {"ICMS", "IVA_ALIQUOTA"}};
  for (const auto& [campo, parametro] : campos)
    Define(item, campo, iva->FieldByName(parametro)->Value());
  DBEdit18Exit(DBEdit18);
  DBEditRubroExit(DBEditRubro);
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{DBEdit18, DBEditRubro, DBEditInciso, DBEditCasilla,
                                           DBEditBaseIVA, DBEditAliquotaIVA, DBEditImpostoIVA})
    Habilita(c, false);
  for (TSpeedButton* b : {b_cfop, B_Rubro}) b->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject*) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  const std::string codigo = Texto(item, "CODIGO_MATERIAL");
  if (!codigo.empty() && RegistroAlterado(item)) {
    auto material = AbreQuery(
        kSqlMaterial,
        {{"CODIGO_MATERIAL", Variant(codigo)},
         {"SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    if (material->IsEmpty())
      Recusa("Código Informado não é um material cadastrado!", mtError, DBEdit1);
    if (Texto(material.get(), "SITUACAO") == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation,
                 {mbOK});

    const bool comBoletim = detalhe_->Q_BO->Active() && !detalhe_->Q_BO->IsEmpty() &&
                            Numero(detalhe_->Q_BO, "ID_BOLETIM_OCORRENCIA_DEV") > 0;
    Define(item, "NOME_MATERIAL", Variant(NomeDoItem(material.get(), comBoletim)));
    Define(item, "UNIDADE_ENTRADA", material->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Define(item, "DESC_UNIDADE_ENTRADA", material->FieldByName("DESC_UNIDADE_ENTRADA")->Value());
    for (const char* campo : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM",
                              "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL"})
      Define(item, campo, material->FieldByName(campo)->Value());
    // A material made of others comes in fractions of a box.
    if (TField* caixas = item->FindField("QUANTIDADE_CAIXA"))
      caixas->DisplayFormat = Numero(material.get(), "POSSUI_COMPOSICAO") != 0 ? ",0.00" : ",0";

    // A purchase unit the database cannot propose leaves the clerk's.
    try {
      auto unidade = AbreQuery(
          kSqlUnidadeCompra,
          {{"SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
           {"CODIGO_MATERIAL", Variant(codigo)}});
      if (Texto(item, "CODIGO_UNIDADE_MEDIDA").empty() && !unidade->IsEmpty())
        Define(item, "CODIGO_UNIDADE_MEDIDA", unidade->FieldByName("UNIDADE")->Value());
    } catch (const EDatabaseError&) {
    }
    Reabre(Q_Unidade, {{"CODIGO_MATERIAL", Variant(codigo)}});

    const Variant empresa = nota->FieldByName("CODIGO_EMPRESA")->Value();
    if (item->State() == dsInsert && TextoParaValor(codigo, 0) != 0) {
      auto proprio = AbreQuery(kSqlAlmoxarifadoMaterial,
                               {{"CODIGO_EMPRESA", empresa}, {"CODIGO_MATERIAL", Variant(codigo)}});
      Variant almoxarifado;
      if (!proprio->IsEmpty()) {
        almoxarifado = proprio->FieldByName("CODIGO_ALMOXARIFADO")->Value();
      } else {
        auto estoque = AbreQuery(kSqlAlmoxarifadoEstoque, {{"CODIGO_EMPRESA", empresa},
                                                           {"CODIGO_MATERIAL", Variant(codigo)}});
        if (estoque->IsEmpty() || Texto(estoque.get(), "CODIGO_ALMOXARIFADO").empty())
          Recusa("Este material não possui almoxarifado !", mtError, DBEdit1);
        almoxarifado = estoque->FieldByName("CODIGO_ALMOXARIFADO")->Value();
      }
      Define(item, "CODIGO_ALMOXARIFADO", almoxarifado);
      DBEdit11Exit(DBEdit11);

      auto desconto = AbreQuery(
          kSqlDescontoCusto, {{"CODIGO_EMPRESA", empresa}, {"CODIGO_MATERIAL", Variant(codigo)}});
      if (!desconto->IsEmpty() && Numero(desconto.get(), "DESCONTO_AUTOMATICO_CUSTO") == 1)
        Define(item, "PERCENTUAL_DESCONTO",
               Variant(Numero(desconto.get(), "SUBSTITUICAO_PIS_COFINS") != 0
                           ? 0.0
                           : Numero(desconto.get(), "PERCENTUAL_DESCONTO_CUSTO")));
    }

    if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860) AplicaParametrosIva(codigo);

    if (Numero(nota, "TRANSFERENCIA") == 0) {
      const std::string lotes = Texto(material.get(), "UTILIZA_LOTE_VALIDADE");
      TabLoteValidade->TabVisible = lotes == "S";
      Define(item, "UTILIZA_LOTE_VALIDADE", Variant(lotes));
      if (Texto(material.get(), "TIPO_MATERIAL") == "S")
        Define(item, "APLICACAO_DIRETA", Variant(1));
      cbTipoAplicacao->SetEnabled(Numero(item, "APLICACAO_DIRETA") != 1);
    }
  }

  // The automatic rules decide the item's taxes; a missing rule keeps the
  // clerk on the material.
  if (EmEdicao(item) && !Trim(DBEdit1->Text()).empty() && !AplicaRegrasImpostoEntrada()) Abort();

  VerificaAplicacaoDireta();
  AjustaForm();
  if (item->State() == dsInsert && TabSheet2->TabVisible) PageControl1->SetActivePage(TabSheet2);
  ValorUnitarioAntigo = Numero(item, "VALOR_UNITARIO");
  AtualizaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const double fornecedor = Numero(Nota(), "CODIGO_FORNECEDOR");
  std::string sql = kSqlPesquisaMaterial;
  if (ValorOuZero(ValorConfiguracao("utiliza_material_fornecedor")) == 1 && fornecedor != 0) {
    // The supplier is the note's, a number the database gave: no text of
    // the clerk's reaches the statement.
    sql = kSqlPesquisaMaterialFornecedor;
    sql.replace(sql.find(":CODIGO_FORNECEDOR"), 18, NumeroSQL(fornecedor));
  }
  while (!sql.empty() && (sql.back() == '\n' || sql.back() == ' ')) sql.pop_back();
  if (Numero(Q_Categoria, "SOLICITAR_BOLETIM_OCORRENCIA") == 1) sql += kSqlSoMateriaisDeBoletim;
  // Blocked materials stand out in red so the clerk avoids them before the
  // exit has to warn; the selected row stays readable on its highlight.
  auto pintura = [](TDBGrid* grade, int recNo, TColumn*, TGridDrawState estado, TFont& fonte) {
    TField* situacao = grade->DataSet()->FindField("Situação");
    if (situacao && grade->DataSet()->RowValue(recNo, situacao->Index()).AsString() == "Bloqueado")
      fonte.Color = clRed;
    if (estado & gdSelected) fonte.Color = clWhite;
  };
  const Variant codigo = PesquisaGlobal2(sql, 2, pgWordSearch, 1, 1, pintura);
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_MATERIAL")->SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject*) {
  const std::string codigoFornecedor = Trim(Edit1->Text());
  if (codigoFornecedor.empty()) return;
  TQuery* item = MainTable;
  if (!EmEdicao(item)) item->Edit();
  auto achado = AbreQuery(kSqlMaterialFornecedor,
                          {{"CODIGO_FORNECEDOR", Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()},
                           {"CODIGO_MATERIAL_FORNECEDOR", Variant(codigoFornecedor)}});
  if (!achado->IsEmpty()) {
    if (!item->FieldByName("CODIGO_MATERIAL")->ReadOnly) {
      Define(item, "NOME_MATERIAL", achado->FieldByName("NOME_MATERIAL")->Value());
      Define(item, "CODIGO_MATERIAL", achado->FieldByName("CODIGO_MATERIAL")->Value());
    }
    Define(item, "CODIGO_MATERIAL_FORNECEDOR", Variant(codigoFornecedor));
  } else {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // The current material's units are refreshed whatever the code gave.
  const std::string codigo = Texto(item, "CODIGO_MATERIAL");
  if (codigo.empty()) return;
  auto material = AbreQuery(
      kSqlMaterial, {{"CODIGO_MATERIAL", Variant(codigo)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant()}});
  if (!material->IsEmpty()) {
    Define(item, "UNIDADE_ENTRADA", material->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Define(item, "DESC_UNIDADE_ENTRADA", material->FieldByName("DESC_UNIDADE_ENTRADA")->Value());
  }
  Reabre(Q_Unidade, {{"CODIGO_MATERIAL", Variant(codigo)}});
}

}  // namespace vorta

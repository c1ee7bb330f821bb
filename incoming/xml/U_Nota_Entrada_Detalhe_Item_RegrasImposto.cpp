/*
 * Builds a read-only window that puts three tax rules side by side, with one query, data source
 * and vertical grid per tax. The constructor wires query to source to grid and hangs a formatting
 * handler on each AfterOpen, but opens nothing. ChamaTela stores the three rule ids and shows the
 * window modally; FormShow then binds the ids and reopens the queries. The grids find their
 * columns by name, which ties the SQL aliases to the row lists in the constructor.
 */
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <initializer_list>
#include <tuple>

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

// The constructor does not set this pointer: whoever creates the form assigns it, and the
// destructor clears it. ChamaTela shows the window through it, so it must be set by then.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

// A rule whose category is gone shows as an empty panel: the category is
// joined, the classification and the supplier are not required.
constexpr const char* kICMS = R"sql(
SELECT 0 selecionado, r.id_parametro_imp_ent_icms, r.sequencial_categoria_entrada,
       c.descricao descricao_categoria_entrada, r.uf_origem, r.uf_destino,
       r.natureza_estabelecimento,
       DECODE(r.natureza_estabelecimento, 0, '', 1, 'Distribuidor', 2, 'Fabricante',
              3, 'Operador Logístico', 4, 'Importador') descricao_natureza,
       r.enquadramento_estabelecimento,
       DECODE(r.enquadramento_estabelecimento, 0, '', 1, 'Consumidor',
              2, 'Simples Nacional') descricao_enquadramento,
       r.id_classificacao_fiscal, cf.codigo_ncm, r.data_inicial, r.data_final,
       r.codigo_natureza_operacao, r.codigo_situacao_tributaria, r.aliquota, r.aliquota_reducao,
       r.perc_st_interno, r.perc_st_mva, r.perc_st_reducao, r.aliquota_diferimento,
       r.usuario_criacao, r.data_criacao, r.usuario_alteracao, r.data_alteracao,
       r.aliquota_origem, r.aliquota_icms_interno, r.aliquota_diferencial, r.difal_forma_calculo,
       DECODE(r.difal_forma_calculo, 'D', 'Base Dupla (Por Dentro)',
              'Base Única (Por Fora)') descricao_difal_forma_calculo
  FROM vorta_fis.parametro_imp_ent_icms r, vorta_mat.categoria_nota_entrada c,
       vorta_fis.classificacao_fiscal cf
 WHERE c.sequencial_categoria_entrada = r.sequencial_categoria_entrada
   AND cf.id_classificacao_fiscal(+) = r.id_classificacao_fiscal
   AND r.id_parametro_imp_ent_icms = :id_parametro_imp_ent_icms
)sql";

// Classification and supplier are outer joined: a rule that leaves either open still comes back,
// with null in codigo_ncm or in cgc and razao_social. The constant column selecionado feeds the
// hidden row that Grade adds. The placeholder name must stay the one FormShow binds.
constexpr const char* kIPIImposto = R"sql(
SELECT 0 selecionado, r.id_parametro_imp_ent_ipi, r.sequencial_categoria_entrada,
       c.descricao descricao_categoria_entrada, r.id_entidade, f.cgc, f.razao_social,
       r.id_classificacao_fiscal, cf.codigo_ncm, r.data_inicial, r.data_final,
       r.codigo_situacao_tributaria, r.aliquota, r.usuario_criacao, r.data_criacao,
       r.usuario_alteracao, r.data_alteracao
  FROM vorta_fis.parametro_imp_ent_ipi r, vorta_mat.categoria_nota_entrada c,
       vorta_mat.fornecedor f, vorta_fis.classificacao_fiscal cf
 WHERE c.sequencial_categoria_entrada = r.sequencial_categoria_entrada
   AND f.id_entidade(+) = r.id_entidade
   AND cf.id_classificacao_fiscal(+) = r.id_classificacao_fiscal
   AND r.id_parametro_imp_ent_ipi = :id_parametro_imp_ent_ipi
)sql";

// The enquadramento codes here have their own meanings: 1 is Pessoa Jurídica in this table but
// Consumidor in the ICMS statement, so the two DECODE lists cannot be merged. A code outside 1 to
// 3 has no default branch and shows blank.
constexpr const char* kPISCOFINS = R"sql(
SELECT 0 selecionado, r.id_parametro_imp_ent_piscofins, r.sequencial_categoria_entrada,
       c.descricao descricao_categoria_entrada, r.id_entidade, f.cgc, f.razao_social,
       r.enquadramento_estabelecimento,
       DECODE(r.enquadramento_estabelecimento, 1, 'Pessoa Jurídica', 2, 'Pessoa Física',
              3, 'Consumidor Final') descricao_enquadramento,
       r.id_classificacao_fiscal, cf.codigo_ncm, r.data_inicial, r.data_final,
       r.codigo_base_credito, r.codigo_tipo_credito, r.codigo_situacao_tributaria,
       r.aliquota_pis, r.aliquota_cofins, r.credito_presumido, r.usuario_criacao,
       r.data_criacao, r.usuario_alteracao, r.data_alteracao
  FROM vorta_fis.parametro_imp_ent_piscofins r, vorta_mat.categoria_nota_entrada c,
       vorta_mat.fornecedor f, vorta_fis.classificacao_fiscal cf
 WHERE c.sequencial_categoria_entrada = r.sequencial_categoria_entrada
   AND f.id_entidade(+) = r.id_entidade
   AND cf.id_classificacao_fiscal(+) = r.id_classificacao_fiscal
   AND r.id_parametro_imp_ent_piscofins = :id_parametro_imp_ent_piscofins
)sql";

// One grid row. Visivel may be left out of the braces, and then the row shows.
struct Linha {
  const char* Caption;
  const char* Campo;
  bool Visivel = true;
};

TcxDBVerticalGrid* Grade(TForm* form, TGroupBox* caixa, const char* nome, TDataSource* fonte,
                         int larguraCabecalho, std::initializer_list<Linha> linhas) {
  auto* grade = make<TcxDBVerticalGrid>(form, nome, caixa);
  grade->Align = alClient;
  grade->DataSource = fonte;
  grade->HeaderWidth = larguraCabecalho;
  for (const Linha& l : linhas) grade->AddRow(l.Caption, l.Campo, l.Visivel);
  grade->AddRow("selecionado", "SELECIONADO", false);
  return grade;
}

// Sets display formats on an open dataset; the stored values stay as they are. It runs after each
// opening because FormShow reopens the queries on every showing.
void Formata(TDataSet& ds, std::initializer_list<const char*> taxas) {
  // Date columns are picked by field type, so a new one needs no entry in a list. In the mask mm
  // is the month and nn the minutes.
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (dynamic_cast<TDateTimeField*>(ds.Fields(i)))
      ds.Fields(i)->DisplayFormat = "dd/mm/yyyy hh:nn";
  // Rates are picked by name, because a numeric type alone would catch ids and codes too. A name
  // the query lacks is skipped without an error, so a misspelling shows up just as an unformatted
  // value. The mask gives two decimals and a thousands separator.
  for (const char* campo : taxas)
    if (TField* f = ds.FindField(campo)) f->DisplayFormat = "#,0.00";
}

}  // namespace

// Order matters: each query comes before its source, and the sources before the grids, which take
// the source pointers as arguments. The ids are not known until ChamaTela, so no query is opened
// here.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(
    TComponent* owner)
    : TForm(owner) {
  Caption = "Regras de Impostos de Entrada";
  Width = 1008;
  Height = 561;
  CriaFaixaToolBar(this);
  B_Sair = BotaoToolBar(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  // Makes a query and its source in one step. fonte is a reference to the member pointer, so the
  // DS_ member is filled as a side effect while the query is returned.
  auto consulta = [this](const char* nome, const char* sql, TDataSource*& fonte,
                         const char* nomeFonte) {
    TQuery* q = QueryDaTela(this, nome, sql);
    fonte = FonteDe(this, nomeFonte, q);
    return q;
  };
  Q_ICMS = consulta("Q_ICMS", kICMS, DS_ICMS, "DS_ICMS");
  Q_ICMS->AfterOpen = [this](TDataSet& ds) { Q_ICMSAfterOpen(ds); };
  Q_IPI = consulta("Q_IPI", kIPIImposto, DS_IPI, "DS_IPI");
  Q_IPI->AfterOpen = [this](TDataSet& ds) { Q_IPIAfterOpen(ds); };
  Q_PISCOFINS = consulta("Q_PISCOFINS", kPISCOFINS, DS_PISCOFINS, "DS_PISCOFINS");
  Q_PISCOFINS->AfterOpen = [this](TDataSet& ds) { Q_PISCOFINSAfterOpen(ds); };

  // The width of 315 is a starting value that FormResize overwrites. GroupBox3 and GroupBox2 dock
  // left and GroupBox1 takes the space that remains.
  auto caixa = [this](const char* nome, const char* caption, TAlign align) {
    auto* g = make<TGroupBox>(this, nome, this);
    g->Caption = caption;
    g->Align = align;
    g->Width = 315;
    return g;
  };
  GroupBox3 = caixa("GroupBox3", " ICMS ", alLeft);
  GroupBox2 = caixa("GroupBox2", " IPI ", alLeft);
  GroupBox1 = caixa("GroupBox1", " PIS/COFINS ", alClient);

  // Field names are in upper case because Oracle folds unquoted aliases that way. The hidden rows
  // at the end hold raw codes: a rule with natureza 1 shows Distribuidor in the visible Natureza
  // row and keeps the 1 in the hidden one. A new column has to be added both to kICMS and here.
  cxDBVerticalGridICMS =
      Grade(this, GroupBox3, "cxDBVerticalGridICMS", DS_ICMS, 136,
            {{"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS"},
             {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
             {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"},
             {"UF Origem", "UF_ORIGEM"},
             {"UF Destino", "UF_DESTINO"},
             {"Natureza", "DESCRICAO_NATUREZA"},
             {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
             {"NCM", "CODIGO_NCM"},
             {"Data Inicial", "DATA_INICIAL"},
             {"Data Final", "DATA_FINAL"},
             {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
             {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
             {"Alíquota", "ALIQUOTA"},
             {"Redução", "ALIQUOTA_REDUCAO"},
             {"ST Interna", "PERC_ST_INTERNO"},
             {"ST MVA", "PERC_ST_MVA"},
             {"ST Redução", "PERC_ST_REDUCAO"},
             {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO"},
             {"Usuário Criação", "USUARIO_CRIACAO"},
             {"Data Criação", "DATA_CRIACAO"},
             {"Usuário Alteração", "USUARIO_ALTERACAO"},
             {"Data Alteração", "DATA_ALTERACAO"},
             {"Alíquota Origem", "ALIQUOTA_ORIGEM"},
             {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO"},
             {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL"},
             {"Forma Cálculo", "DESCRICAO_DIFAL_FORMA_CALCULO"},
             {"natureza_estabelecimento", "NATUREZA_ESTABELECIMENTO", false},
             {"enquadramento_estabelecimento", "ENQUADRAMENTO_ESTABELECIMENTO", false},
             {"id_classificacao_fiscal", "ID_CLASSIFICACAO_FISCAL", false}});
  cxDBVerticalGridIPI = Grade(this, GroupBox2, "cxDBVerticalGridIPI", DS_IPI, 110,
                              {{"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI"},
                               {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
                               {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"},
                               {"Fornecedor", "ID_ENTIDADE"},
                               {"CNPJ", "CGC"},
                               {"Razão Social", "RAZAO_SOCIAL"},
                               {"NCM", "CODIGO_NCM"},
                               {"Data Inicial", "DATA_INICIAL"},
                               {"Data Final", "DATA_FINAL"},
                               {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
                               {"Alíquota", "ALIQUOTA"},
                               {"Usuário Criação", "USUARIO_CRIACAO"},
                               {"Data Criação", "DATA_CRIACAO"},
                               {"Usuário Alteração", "USUARIO_ALTERACAO"},
                               {"Data Alteração", "DATA_ALTERACAO"},
                               {"id_classificacao_fiscal", "ID_CLASSIFICACAO_FISCAL", false}});
  cxDBVerticalGridPISCOFINS =
      Grade(this, GroupBox1, "cxDBVerticalGridPISCOFINS", DS_PISCOFINS, 110,
            {{"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"},
             {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
             {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"},
             {"Fornecedor", "ID_ENTIDADE"},
             {"CNPJ", "CGC"},
             {"Razão Social", "RAZAO_SOCIAL"},
             {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
             {"NCM", "CODIGO_NCM"},
             {"Data Inicial", "DATA_INICIAL"},
             {"Data Final", "DATA_FINAL"},
             {"Base de Crédito", "CODIGO_BASE_CREDITO"},
             {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"},
             {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
             {"Alíquota PIS", "ALIQUOTA_PIS"},
             {"Alíquota COFINS", "ALIQUOTA_COFINS"},
             {"Crédito Presumido", "CREDITO_PRESUMIDO"},
             {"Usuário Criação", "USUARIO_CRIACAO"},
             {"Data Criação", "DATA_CRIACAO"},
             {"Usuário Alteração", "USUARIO_ALTERACAO"},
             {"Data Alteração", "DATA_ALTERACAO"},
             {"enquadramento_estabelecimento", "ENQUADRAMENTO_ESTABELECIMENTO", false},
             {"id_classificacao_fiscal", "ID_CLASSIFICACAO_FISCAL", false}});
}

// The comparison keeps the destruction of some other instance from clearing a pointer that still
// refers to a live window.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == this)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

// Call it on the object the global points at: the ids are stored in this object, while the window
// shown is the global's, and FormShow reads the ids from its own object.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double IdICMS, double IdIPI,
                                                           double IdPISCOFINS) {
  vID_ParametroICMS = IdICMS;
  vID_ParametroIPI = IdIPI;
  vID_ParametroPISCOFINS = IdPISCOFINS;
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ShowModal();
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  // Each tuple joins a query to its parameter name and id. The literals differ in length but decay
  // to const char pointers, so the three tuples have one type, which a braced list in a range-for
  // requires. The name must match the placeholder in that query's SQL.
  for (auto [q, parametro, id] :
       {std::tuple{Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS},
        std::tuple{Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI},
        std::tuple{Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS}}) {
    // The query may still be open from the showing before; closing it lets the new id take effect
    // on Open, which in turn fires the AfterOpen formatting.
    q->Close();
    q->ParamByName(parametro).SetAsFloat(id);
    q->Open();
  }
}

// At a width of 1008, (1008 - 100) / 3 gives 302 for ICMS and for IPI, and PIS/COFINS is given
// 1008 - 604 = 404. The remainder of the integer division falls to the last panel because its
// width is found by subtraction.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TObject*) {
  const int largura = (Width - 100) / 3;
  GroupBox3->Width = largura;
  GroupBox2->Width = largura;
  GroupBox1->Width = Width - 2 * largura;
}

// Setting a modal result ends the ShowModal call in ChamaTela, which does not look at the value.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick(TObject*) { SetModalResult(mrCancel); }

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_ICMSAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA",
                    "PERC_ST_REDUCAO", "ALIQUOTA_DIFERIMENTO", "ALIQUOTA_DIFERENCIAL",
                    "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_IPIAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"ALIQUOTA"});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_PISCOFINSAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
}

}  // namespace vorta

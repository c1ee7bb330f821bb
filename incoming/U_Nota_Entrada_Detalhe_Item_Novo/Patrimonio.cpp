// The fixed assets an item creates when its category controls assets: the
// initial asset code, proposed as the next free one and refused when another
// item's asset of the company holds it, and the assets written with the
// item's save. Asset codes are unique within a company: the table refuses a
// second asset with the same code, so two clerks saving at once cannot both
// take it, and a code taken meanwhile moves the item to the next free one.
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/RotinasBemItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// An asset of the company holding the code for another item.
constexpr const char* kSqlCodigoNaEmpresa = R"sql(
SELECT B.ID_BEM FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_BEM = :CODIGO_BEM
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(B.SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA
)sql";

// The same in any company: what the item's save looks at.
constexpr const char* kSqlCodigoEmUso = R"sql(
SELECT B.ID_BEM FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_BEM = :CODIGO_BEM
   AND NVL(B.SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlBensDoItemPatrimonio = R"sql(
SELECT COUNT(*) QUANTIDADE FROM VORTA_FIS.BEM B WHERE B.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlGeraBens = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;
)sql";

constexpr const char* kSqlExcluiBens = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaPatrimonio() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  Rotulo(this, "lbCodigoBemInicial", TabSheet1, "Código Bem Inicial");
  DBEditCodigoBemInicial =
      CampoDB(this, "DBEditCodigoBemInicial", TabSheet1, ds, "CODIGO_BEM_INICIAL");
  DBEditCodigoBemInicial->OnEnter = [this](TObject* s) { DBEditCodigoBemInicialEnter(s); };
  DBEditCodigoBemInicial->OnExit = [this](TObject* s) { DBEditCodigoBemInicialExit(s); };
  Rotulo(this, "lbDescricaoBem", TabSheet1, "Descrição");
  DBEditDescricaoBem = CampoDB(this, "DBEditDescricaoBem", TabSheet1, ds, "DESCRICAO_BEM");
  DBEditDescricaoBem->CharCase = ecUpperCase;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaPatrimonio() {
  vOperacaoControlePatrimonial.clear();
  TabSheet1->TabVisible = controle_patrimonial == 1;
  tsObjetoCusto->TabVisible = false;
  tsAgregado->TabVisible = false;
  tsDepreciacao->TabVisible = false;
  if (controle_patrimonial != 1) return;
  const std::string operacao = Texto(Q_Categoria, "OPERACAO_CONTROLE_PATRIMONIAL");
  vOperacaoControlePatrimonial = operacao.substr(0, 1);
  const bool cria = vOperacaoControlePatrimonial == "A" || vOperacaoControlePatrimonial == "T";
  DBEditCodigoBemInicial->SetVisible(cria);
  Habilita(DBEditCodigoBemInicial, cria && Texto(MainTable, "CODIGO_BEM_INICIAL").empty());
  codBemOld = codBemNew = Texto(MainTable, "CODIGO_BEM_INICIAL");
  tsObjetoCusto->TabVisible = cria;
  MostraCamposPatrimonio();
  if (cria) ReabreLocalizacoes();
  MostraAgregado();
  MostraDepreciacao();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::ProximoCodigoBem() { return ProximoCodigoBemGeral(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCodigoBemInicialEnter(TObject*) {
  if (Texto(MainTable, "CODIGO_BEM_INICIAL").empty() && EmEdicao(MainTable))
    Define(MainTable, "CODIGO_BEM_INICIAL", Variant(ProximoCodigoBem()));
  codBemNew = Texto(MainTable, "CODIGO_BEM_INICIAL");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCodigoBemInicialExit(TObject*) {
  codBemNew = Texto(MainTable, "CODIGO_BEM_INICIAL");
  if (codBemNew.empty()) return;
  auto q = AbreQuery(
      kSqlCodigoNaEmpresa,
      {{"CODIGO_BEM", Variant(TextoParaValor(codBemNew, 0))},
       {"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()},
       {"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  if (!q->IsEmpty())
    Recusa("O Código do Bem informado já existe! Por favor verifique", mtInformation,
           DBEditCodigoBemInicial);
  // A stored item's new code is stored at once, and its serial rows follow.
  if (codBemNew != codBemOld && MainTable->State() == dsEdit) {
    GravaItemPatrimonio();
    ReabreSeriePlaca();
  }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ItemSemBens() {
  auto q = AbreQuery(
      kSqlBensDoItemPatrimonio,
      {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  return Numero(q.get(), "QUANTIDADE") == 0;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
  if (controle_patrimonial != 1 ||
      (vOperacaoControlePatrimonial != "A" && vOperacaoControlePatrimonial != "T"))
    return true;
  TQuery* item = MainTable;
  ScopeExit releSeries([this] { ReabreSeriePlaca(); });
  if (Texto(item, "DESCRICAO_BEM").empty() && Texto(item, "ID_CATEGORIA_BEM").empty() &&
      Texto(item, "CODIGO_MARCA_BEM").empty() && Texto(item, "CODIGO_MODELO_BEM").empty() &&
      Numero(item, "GERAR_CIAP_BEM") != 1)
    return true;
  const Variant sequencial = item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  ExecutaSQL(kSqlGeraBens, {{"SEQUENCIAL_ITEM_ENTRADA", sequencial},
                            {"QUANTIDADE_NEW", item->FieldByName("QUANTIDADE_UND")->Value()}});
  ExecutaSQL(kSqlExcluiBens, {{"SEQUENCIAL_ITEM_ENTRADA", sequencial}});
  codBemNew = Texto(item, "CODIGO_BEM_INICIAL");
  auto emUso = AbreQuery(kSqlCodigoEmUso, {{"CODIGO_BEM", Variant(TextoParaValor(codBemNew, 0))},
                                           {"SEQUENCIAL_ITEM_ENTRADA", sequencial}});
  if (emUso->IsEmpty()) return true;
  // Should another clerk's save take the code between this reading and the
  // writing, the company's unique codes refuse the second asset and this
  // save fails whole, to be made again.
  const double codigo = ProximoCodigoBem();
  codBemNew = NumeroSQL(codigo);
  IncluiBemItemEntrada(item, codigo, false);
  if (EmEdicao(item)) Define(item, "CODIGO_BEM_INICIAL", Variant(codigo));
  return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemPatrimonio() {
  TQuery* item = MainTable;
  const double ciap = Numero(item, "VALOR_BASE_CIAP_BEM");
  const double unitario = Numero(item, "VALOR_UNITARIO_ITEM");
  if (ciap >= unitario)
    Recusa("ATENÇÃO! O valor ICMS unitário do CIAP " + FormatFloat("#,##0.00", ciap) +
               " (Aba Patrimônio) deve ser menor que o valor unitário do item " +
               FormatFloat("#,##0.00", unitario),
           mtError);
  if (!EmEdicao(item)) item->Edit();
  // The detail's checks complete the row; its post events wait for the
  // item's own save.
  TDataSetNotifyEvent antes = std::move(item->BeforePost);
  item->BeforePost = nullptr;
  ScopeExit devolve([&] {
    item->BeforePost = antes;
    if (!EmEdicao(item)) item->Edit();
  });
  detalhe_->BeforePostItemEntrada();
  GravaItemParcial();
  gravadoParcial_ = true;
  if (controle_patrimonial == 1) GravaBens();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaBens() {
  AbreTransacaoItem();
  if (ItemSemBens())
    GerarBem();
  else
    atualizaDadosBemPatrimonio();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
  TQuery* item = MainTable;
  const double id = IdBemPorCodigo(Variant(Numero(item, "CODIGO_EMPRESA")),
                                   item->FieldByName("CODIGO_BEM_INICIAL")->Value());
  if (id != 0) AtualizaBemItemEntrada(item, id);
}

}  // namespace vorta

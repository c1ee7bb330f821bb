// "&Grava": what the clerk prepared is checked before anything is written;
// then the note is written in one transaction (Escrita.cpp) with its tax
// lines, its document and its unit costs, and after the commit the clerk is
// told and a folder CT-e moved.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlOrdemCompraObrigatoria = R"sql(
SELECT OBRIGATORIO_ORDEM_COMPRA FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

constexpr const char* kSqlUnidadeMedidaV3 = R"sql(
SELECT CODIGO_UNIDADE_MEDIDA FROM VORTA_MAT.UNIDADE_MEDIDA
 WHERE CODIGO_UNIDADE_MEDIDA = UPPER(:CODIGO_UNIDADE_MEDIDA)
)sql";

const char* const kInformacao = ".:: Informação ::.";
// clang-format off
const char* const kOrdemObrigatoria = "Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.";
// clang-format on

// Both sums are compared as the clerk reads them: up to 15 significant
// digits.
std::string Numero(double v) { return FloatToStr(v); }

}  // namespace

bool TF_Nota_Entrada_DE_PARA_Produtos_V3::ParametroCteGravado = false;

bool TF_Nota_Entrada_DE_PARA_Produtos_V3::DaCategoria(const char* Coluna) const {
  return q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
         ValorOuZero(q_CategoriaEntrada->FieldByName(Coluna)->Value()) == 1;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3::OrdemCompraObrigatoria(const Variant& Categoria) {
  auto q = AbreQuery(kSqlOrdemCompraObrigatoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria}});
  return !q->IsEmpty() && ValorOuZero(q->Fields(0)->Value()) == 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::validaUnidadeMedida(const std::string& unidade_medida) {
  if (AbreQuery(kSqlUnidadeMedidaV3, {{"CODIGO_UNIDADE_MEDIDA", Variant(unidade_medida)}})
          ->IsEmpty())
    RecusaXMLAnterior("Unidade de Medida informada não existe! Por Favor verifique!",
                      "Nota Entrada");
}

double TF_Nota_Entrada_DE_PARA_Produtos_V3::retornaQtd(double codigoMaterial, double produtoQtde,
                                                       double qtdeConvertida,
                                                       const std::string& unidade) {
  return QuantidadeCompraXMLAnterior(codigoMaterial, produtoQtde, qtdeConvertida, unidade,
                                     calcula_qtd != 0);
}

std::vector<LinhaMapeamentoXML> TF_Nota_Entrada_DE_PARA_Produtos_V3::ConfereAntesDeGravar() {
  ConfereDatasXMLAnterior(*this);
  const double categoria = StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0);
  if (categoria == 0)
    RecusaXMLAnterior("Operação não realizada! Categoria de Entrada deve ser informada.",
                      kInformacao, edt_CategoriaEntrada);
  // A number that is no category of the register (a negative one among
  // them, which the field's exit leaves alone) is refused as its exit
  // refuses an unknown one.
  if (BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                      "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria))
          .IsNull())
    RecusaXMLAnterior("Categoria de entrada não cadastrada", kInformacao, edt_CategoriaEntrada);
  if (Memo_OrdemCompra->Visible() && OrdemCompraObrigatoria(Variant(categoria)) &&
      Trim(Memo_OrdemCompra->Text()).empty())
    RecusaXMLAnterior(kOrdemObrigatoria, kInformacao);
  for (TMemTable* t : {RxMemoryData, RxMDistribuicaoCusto})
    if (t->Editing()) t->Post();

  std::vector<Linha> linhas = LinhasOrdenadasXML(*RxMemoryData);
  // A refused line is left current for the clerk.
  for (const Linha& l : linhas) {
    RxMemoryData->Locate("id_item", l.V("id_item"));
    if (!l.Agrupar()) {
      if (Trim(l.S("ProdutoPara")).empty())
        RecusaXMLAnterior("Existe campo Para do produto que deve ser informado.", "informação");
      for (auto [campo, mensagem] :
           {std::pair{"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
            {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
            {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
            {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}})
        if (Trim(l.S(campo)).empty()) RecusaXMLAnterior(mensagem, "Informação");
      ValidaDirecaoCFOP();
    }
    if (vRealizaApontamentoRetornoNotaRemessa == 1 && l.Nulo("SequencialNotaSaida"))
      RecusaXMLAnterior("Existe campo Nota Remessa que deve ser informado.", "Informação");
  }
  ConfereDistribuicao(linhas);

  if (!RxMTitulos->IsEmpty()) {
    double titulos = 0;
    for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next()) {
      // A title of nothing is no payable: the total alone would let it by.
      const double valor = ValorOuZero(RxMTitulos->FieldByName("Valor")->Value());
      if (Centavos(valor) <= 0) RecusaXMLAnterior(kTituloSemValorXML, "Informação");
      titulos += valor;
    }
    if (Centavos(titulos) != Centavos(ValorTextoXML(ValorTotal)))
      RecusaXMLAnterior("Valor dos Títulos não confere com os itens da nota.", "Informação");
  }

  ConfereEntidadeXMLAnterior(*this, DaCategoria("DEVOLUCAO"), codCliente_);
  return linhas;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::ConfereDistribuicao(const std::vector<Linha>& linhas) {
  GeraDistribuicaoAplicacaoDireta();
  TMemTable* d = RxMDistribuicaoCusto;
  TMemTable* aux = RxMDistribuicaoCustoAux;
  d->SetFiltered(false);
  aux->EmptyTable();
  for (d->First(); !d->Eof(); d->Next()) {
    aux->Append();
    for (const char* campo :
         {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
      aux->FieldByName(campo)->SetValue(d->FieldByName(campo)->Value());
    const std::string objeto = Trim(d->FieldByName("CodigoObjetoCusto")->AsString());
    if (!objeto.empty()) {
      // An object removed since the row was made stops the save.
      try {
        DescricaoObjetoCusto(objeto);
      } catch (...) {
        aux->Cancel();
        throw;
      }
      aux->FieldByName("CodigoObjetoCusto")->SetAsString(objeto);
    }
    aux->Post();
  }

  CodigoProdutoAux = 0;
  std::vector<std::string> materiais;
  for (const Linha& l : linhas) {
    const std::string m = Numero(StrToFloatDef(Trim(l.S("ProdutoPara")), 0));
    if (l.I("AplicacaoDireta") == 1 &&
        std::find(materiais.begin(), materiais.end(), m) == materiais.end())
      materiais.push_back(m);
  }
  for (const std::string& m : materiais) {
    const double material = StrToFloat(m);
    double itens = 0, distribuido = 0;
    for (const Linha& l : linhas)
      if (StrToFloatDef(Trim(l.S("ProdutoPara")), 0) == material)
        itens += l.D("ProdutoValorLiquido") + l.D("ValorIcmsST");
    CodigoProdutoAux = material;
    for (aux->First(); !aux->Eof(); aux->Next())
      if (StrToFloatDef(Trim(aux->FieldByName("ProdutoPara")->AsString()), 0) == material)
        distribuido += ValorOuZero(aux->FieldByName("Valor")->Value());
    if (Numero(distribuido) != Numero(itens)) {
      MessageDlg("Valor da Distribuição Financeira " + Numero(distribuido) +
                     " não confere com os itens da nota. Item:" + m + " = " + Numero(itens),
                 mtWarning, {mbOK});
      RxMemoryData->SetFiltered(false);
      Abort();
    }
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::B_GravaClick(TObject*) {
  // The category typed and not yet left builds the lines on its exit.
  ExecutaOnExit();
  geraCustoMedio = false;
  const double categoria = StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0);
  if (categoria != 0) SeqCategoriaEntrada = Variant(categoria);
  const std::vector<Linha> linhas = ConfereAntesDeGravar();
  // The note is whole in the transaction or not there at all: its items'
  // tax lines, its document and the unit costs worked out again go with it.
  NaTransacao(*Dados->Q_ParametrosEDoc->Database(), [&] {
    GravaNota(linhas);
    AtualizaCaixasTransferenciaXMLAnterior(SequencialNotaGravada);
    GravaArquivoXML(SequencialNotaGravada);
    atualizaDadosCustoMedioUnitario(SequencialNotaGravada);
  });
  // Success is told only once the note is committed.
  Application().MessageBox("Dados Importados com sucesso.", "Informação",
                           MB_OK | MB_ICONINFORMATION);
  Dados->edt_ChaveAcesso->Clear();
  Close();
  Dados->moverXML();
}

}  // namespace vorta

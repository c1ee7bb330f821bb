// The note's save both layout generations' mapping forms share, and the
// hand-over every mapping form makes.
#include "incoming/GravacaoNotaXML.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// An entity may hold several supplier codes: the one the document was opened
// for stays the note's, else the lowest.
constexpr const char* kSqlFornecedorDaEntidade = R"sql(
SELECT CODIGO_FORNECEDOR FROM VORTA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY DECODE(CODIGO_FORNECEDOR, :CODIGO_FORNECEDOR, 0, 1), CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlClienteDaEntidade = R"sql(
SELECT CODIGO_CLIENTE FROM VORTA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY CODIGO_CLIENTE
)sql";

constexpr const char* kSqlModeloDocumento = R"sql(
select * from vorta_fis.modelo_documento_efd where codigo = :codigo
)sql";

constexpr const char* kSqlCidadeIbge = R"sql(
SELECT MIN(ID_CIDADE) FROM VORTA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO
)sql";

constexpr const char* kSqlInsereDistribuicao = R"sql(
INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA,
   CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)
VALUES
  (:ID, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,
   :CODIGO_EMPENHO, :VALOR)
)sql";

constexpr const char* kSqlCustoMedioItem = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

Variant Nulo(double v) { return v == 0 ? Variant() : Variant(v); }

Variant Cidade(const std::string& codigo) {
  if (Trim(codigo).empty()) return Variant();
  auto q = AbreQuery(kSqlCidadeIbge, {{"CODIGO", Variant(StrToFloatDef(codigo, -1))}});
  return q->Fields(0)->Value();
}

// The checks before the save writes anything stop it at their box.
constexpr ModoRecusaXML kRecusaDatas{".:: Informação ::."};

// A sum of cents as a save compares it: the cents themselves, or the whole
// units they round to, halves to the even unit (1.405,50 -> 1.406,
// 1.404,50 -> 1.404).
int64_t Conferido(int64_t centavos, bool EmUnidades) {
  if (!EmUnidades) return centavos;
  int64_t unidades = centavos / 100, resto = centavos % 100;
  if (resto < 0) {
    resto += 100;
    --unidades;
  }
  if (resto > 50 || (resto == 50 && unidades % 2 != 0)) ++unidades;
  return unidades;
}

}  // namespace

std::string EspecieNotaXML(const std::string& Especie) {
  if (Especie == "55" || Especie == "NFe") return "NFe";
  if (Especie == "57" || Especie == "CTe") return "CTe";
  return "NF";
}

Variant FornecedorDaEntidadeXML(double IdEntidade, double Aberto) {
  auto q = AbreQuery(kSqlFornecedorDaEntidade, {{"ID_ENTIDADE", Variant(IdEntidade)},
                                                {"CODIGO_FORNECEDOR", Variant(Aberto)}});
  return q->IsEmpty() ? Variant() : q->Fields(0)->Value();
}

Variant ClienteDaEntidadeXML(double IdEntidade) {
  auto q = AbreQuery(kSqlClienteDaEntidade, {{"ID_ENTIDADE", Variant(IdEntidade)}});
  return q->IsEmpty() ? Variant() : q->Fields(0)->Value();
}

void InsereDistribuicaoXML(double Nota, const Variant& Material, const Variant& Almoxarifado,
                           const Variant& Objeto, const Variant& Empenho, const Variant& Valor) {
  ExecutaSQL(kSqlInsereDistribuicao,
             {{"ID", Variant(ProximoSequencial("VORTA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"))},
              {"CODIGO_MATERIAL", Material},
              {"CODIGO_ALMOXARIFADO", Almoxarifado},
              {"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)},
              {"CODIGO_OBJETO_CUSTO", Objeto},
              {"CODIGO_EMPENHO", Empenho},
              {"VALOR", Valor}});
}

Variant ModeloDocumentoXML(const std::string& Especie) {
  auto q = AbreQuery(kSqlModeloDocumento, {{"CODIGO", Variant(Especie)}});
  return q->IsEmpty() ? Variant() : q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value();
}

template <class Form>
void GravacaoNotaXML<Form>::ConfereDatasECategoria(Form& f, const std::string& EntradaVazia) {
  const TDateTime hoje = DateOf(Date());
  TDateTime entrada{}, emissao{};
  if (Trim(f.edt_Data->Text()).empty() || !TryStrToDate(f.edt_Data->Text(), entrada))
    f.Recusa(EntradaVazia, f.edt_Data, kRecusaDatas);
  if (DateOf(entrada) > hoje)
    f.Recusa(" - Operação não realizada! Data Entrada não pode ser superior a data atual.",
             f.edt_Data, kRecusaDatas);
  if (!TryStrToDate(f.edt_DataEmi->Text(), emissao) || DateOf(emissao) > hoje)
    f.Recusa(
        " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
        f.edt_DataEmi, kRecusaDatas);
  // The category is the one the screen shows: one chosen before and then
  // cleared from the edit is none.
  if (f.CategoriaDigitada() == 0 || f.SeqCategoriaEntrada.IsNull() ||
      ValorOuZero(f.SeqCategoriaEntrada) == 0)
    f.Recusa(" - Operação não realizada! Categoria de Entrada deve ser informada.",
             f.edt_CategoriaEntrada, kRecusaDatas);
}

int MaterialComoInteiro(const std::string& Material) { return StrToIntDef(Trim(Material), 0); }

template <class Form>
void GravacaoNotaXML<Form>::ConfereParas(Form& f, const Linha& l) {
  for (auto [campo, mensagem] :
       {std::pair{"ProdutoPara", " - Existe campo Para do produto que deve ser informado."},
        {"CfopPara", " - Existe campo Para do CFOP que deve ser informado."},
        {"IcmsPara", " - Existe campo Para do ICMS que deve ser informado."},
        {"IpiPara", " - Existe campo Para do IPI que deve ser informado."},
        {"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado."}})
    if (Trim(l.S(campo)).empty())
      f.Recusa(mensagem, nullptr,
               std::string_view(campo) == "ProdutoPara" ? ModoRecusaXML{"informação"}
                                                        : kRecusaInformacao);
}

template <class Form>
void GravacaoNotaXML<Form>::ConfereDistribuicaoDireta(
    Form& f, const std::vector<Linha>& linhas, bool ComIcmsST,
    const std::function<std::string(const std::string&, double, double)>& Mensagem,
    bool EmUnidades) {
  // A material any of whose lines is of direct application is held to a
  // distribution of its whole value, whichever line sorts first: the shares
  // of that line alone would otherwise be stored against an item they do
  // not cover.
  // Named in the refusal as its first direct line names it.
  std::vector<std::pair<int, std::string>> aplicados;
  for (const Linha& l : linhas) {
    const int material = MaterialComoInteiro(l.S("ProdutoPara"));
    if (l.I("AplicacaoDireta") == 1 &&
        std::find_if(aplicados.begin(), aplicados.end(),
                     [material](const auto& a) { return a.first == material; }) == aplicados.end())
      aplicados.emplace_back(material, l.S("ProdutoPara"));
  }
  for (const auto& [material, codigo] : aplicados) {
    double itens = 0, distribuido = 0;
    for (const Linha& l : linhas)
      if (MaterialComoInteiro(l.S("ProdutoPara")) == material)
        itens += l.D("ProdutoValorLiquido") + (ComIcmsST ? l.D("ValorIcmsST") : 0);
    TMemTable* d = f.RxMDistribuicaoCusto;
    for (d->First(); !d->Eof(); d->Next())
      if (MaterialComoInteiro(d->FieldByName("ProdutoPara")->AsString()) == material)
        distribuido += d->FieldByName("Valor")->AsFloat();
    if (Conferido(Centavos(itens), EmUnidades) != Conferido(Centavos(distribuido), EmUnidades))
      f.Recusa(Mensagem(codigo, distribuido, itens), nullptr, {nullptr, mtWarning});
  }
}

template <class Form>
void GravacaoNotaXML<Form>::ConfereTitulos(Form& f, const std::string& Mensagem, bool EmUnidades) {
  TMemTable* t = f.RxMTitulos;
  if (t->IsEmpty()) return;
  int64_t titulos = 0;
  for (t->First(); !t->Eof(); t->Next()) titulos += Centavos(t->FieldByName("Valor")->AsFloat());
  const int64_t nota = CentavosTextoXML(f.ValorTotal.empty() ? "0" : f.ValorTotal);
  if (Conferido(titulos, EmUnidades) != Conferido(nota, EmUnidades))
    f.Recusa(Mensagem, nullptr, kRecusaInformacao);
}

template <class Form>
void GravacaoNotaXML<Form>::GravaNaTransacao(Form& f) {
  for (TMemTable* t : {f.RxMemoryData, f.RxMDistribuicaoCusto})
    if (t->Editing()) t->Post();
  // The distribution rows the save proposes (from the orders, the Multi
  // CT-e settings, the freight) are the save's own: a save that fails takes
  // them back, so that the next press proposes them once, as this one did.
  TMemTable& distribuicao = *f.RxMDistribuicaoCusto;
  const bool filtrada = distribuicao.Filtered();
  distribuicao.SetFiltered(false);
  const int proprias = distribuicao.RecordCount();
  distribuicao.SetFiltered(filtrada);
  // The list's record is taken to the new note for its header rules; a
  // save that fails gives it back as the clerk left it.
  TQuery* notas = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->Q_Nota_Entrada : nullptr;
  const bool notasAbertas = notas && notas->Active();
  const std::vector<TParameterValue> parametrosNotas =
      notas ? GuardaParametros(*notas) : std::vector<TParameterValue>();
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      std::vector<Linha> linhas = f.LeLinhas();
      f.ConfereNaTransacao(linhas);
      f.GravaNota(linhas);
      // The header rules of every save of a note, in this one: a refusal
      // leaves nothing of the document stored.
      if (F_Nota_Entrada_Novo)
        F_Nota_Entrada_Novo->RegrasDaNotaImportada(f.CodigoEmpresa, f.sequencialNota_);
      if (f.GravaComNota) f.GravaComNota();
    });
  } catch (...) {
    if (notas && F_Nota_Entrada_Novo) {
      if (notas->State() == dsEdit || notas->State() == dsInsert) notas->Cancel();
      if (notas->Active()) notas->CancelUpdates();
      notas->Close();
      RestauraParametros(*notas, parametrosNotas);
      if (notasAbertas) notas->Open();
    }
    if (distribuicao.Editing()) distribuicao.Cancel();
    distribuicao.SetFiltered(false);
    while (distribuicao.RecordCount() > proprias) {
      distribuicao.Last();
      distribuicao.Delete();
    }
    distribuicao.SetFiltered(filtrada);
    throw;
  }
}

template <class Form>
void GravacaoNotaXML<Form>::ConfereEntidade(Form& f, const std::string& MensagemInativa) {
  if (!f.Devolucao()) {
    const Variant fornecedor = FornecedorDaEntidadeXML(f.IdEntidade, f.codFornec);
    if (fornecedor.IsNull()) {
      f.codFornec = 0;
      f.Recusa(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.",
               nullptr, kRecusaInformacao);
    }
    f.codFornec = f.codigo_fornecedor = fornecedor.AsFloat();
  } else {
    const Variant cliente = ClienteDaEntidadeXML(f.IdEntidade);
    if (cliente.IsNull())
      f.Recusa(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
               nullptr, kRecusaInformacao);
    f.codCliente = cliente.AsFloat();
  }
  if (!EntidadeAtiva(Variant(f.IdEntidade))) f.Recusa(MensagemInativa, nullptr, {nullptr, mtError});
}

template <class Form>
void GravacaoNotaXML<Form>::GravaItens(Form& f, std::vector<Linha>& linhas, bool Cte) {
  f.AprendeMateriaisFornecedor(linhas);
  std::vector<ItemAgrupadoMapeamentoXML> itens = f.AgrupaItens(linhas);
  f.AprendeDePara(linhas);
  for (ItemAgrupadoMapeamentoXML& item : itens) {
    f.GravaItem(item);
    if (Cte) f.GravaParametrosCte(item.Primeira);
  }
}

template <class Form>
ParametrosNotaXML GravacaoNotaXML<Form>::ParametrosCabecalho(Form& f, const CabecalhoNotaXML& c) {
  const TDateTime entrada = DateOf(StrToDate(f.edt_Data->Text()));
  return {{"SEQUENCIAL_NOTA_ENTRADA", Variant(c.Sequencial)},
          {"CODIGO_FORNECEDOR", c.Devolucao ? Variant() : Variant(f.codFornec)},
          {"CODIGO_CLIENTE", c.Devolucao ? Variant(c.Cliente) : Variant()},
          {"CODIGO_EMPRESA", Variant(f.CodigoEmpresa)},
          {"NOTA_ENTRADA", Variant(StrToFloatDef(f.NumeroNota, 0))},
          {"SERIE", Variant(f.Serie)},
          {"ESPECIE", Variant(c.Especie)},
          {"DATA_EMISSAO", Variant(DateOf(StrToDate(f.edt_DataEmi->Text())))},
          {"DATA_ENTRADA", Variant(entrada)},
          {"DESPESAS_ACESSORIAS", Variant(ValorTextoXML(f.DespesasAcessorias))},
          {"VALOR_TOTAL", Variant(ValorTextoXML(f.ValorTotal))},
          {"DESCONTOS", Variant(ValorTextoXML(f.Descontos))},
          {"TOTAL_PRODUTOS", Variant(c.TotalProdutos)},
          {"SENHA", Variant(ProximoSequencial("VORTA_MAT.SQ_SENHA_NOTA"))},
          {"VALOR_IPI", Variant(ValorTextoXML(c.ValorIPI))},
          {"FRETE", Variant(ValorTextoXML(f.ValorFrete))},
          {"SEQUENCIAL_CATEGORIA_ENTRADA", f.SeqCategoriaEntrada},
          {"USUARIO", Variant(UsuarioAtual())},
          {"TIPO_FRETE", Variant(c.FretePorConta || f.DocXML.transp.modFrete == "0" ? "C" : "F")},
          {"PESO_BRUTO", Variant(ValorTextoXML(f.PesoBruto))},
          {"PESO_LIQUIDO", Variant(ValorTextoXML(f.PesoLiquido))},
          {"ESPECIE_VOLUMES", Variant(f.EspVol)},
          {"DATA_LIVRO", Variant(entrada)},
          {"SUBSTITUICAO_ICMS", Variant(ValorTextoXML(f.SubstituicaoICMS))},
          {"UF", Variant(f.UF)},
          {"VALOR_SERVICO", Variant(c.ValorServico)},
          {"PLACA_VEICULO", Variant(f.PlacaTransporte)},
          {"CHAVE_ACESSO_NFE", Variant(StringReplace(f.ChaveAcessoNFe, "NFe", "", true, false))},
          {"UF_PLACA", Variant(f.UFTransportadora)},
          {"ARQUIVO_XML", Variant(f.TextoRecebido)}};
}

template <class Form>
void GravacaoNotaXML<Form>::AcrescentaModeloEFrete(Form& f, ParametrosNotaXML& p) {
  const bool energia = f.Especie == "06" || f.Especie == "28" || f.Especie == "29";
  p.insert(p.end(),
           {{"ID_MODELO_DOCUMENTO_EFD", Variant(ValorOuZero(ModeloDocumentoXML(f.Especie)))},
            {"CODIGO_TIPO_LIGACAO", energia ? Nulo(f.CodigoTipoLigacao) : Variant()},
            {"CODIGO_GRUPO_TENSAO", energia ? Nulo(f.CodigoGrupoTensao) : Variant()},
            {"ORIGEM_FRETE", Cidade(f.cMunicipioOrigem)},
            {"DESTINO_FRETE", Cidade(f.cMunicipioDestino)}});
}

template <class Form>
void GravacaoNotaXML<Form>::GravaDistribuicao(Form& f, const std::vector<Linha>& linhas) {
  std::set<int> naNota;
  for (const Linha& l : linhas) naNota.insert(MaterialComoInteiro(l.S("ProdutoPara")));
  TMemTable* d = f.RxMDistribuicaoCusto;
  for (d->First(); !d->Eof(); d->Next()) {
    if (naNota.count(MaterialComoInteiro(d->FieldByName("ProdutoPara")->AsString())) == 0) continue;
    const double almoxarifado = d->FieldByName("CodigoAlmoxarifado")->AsFloat();
    InsereDistribuicaoXML(
        f.sequencialNota_, Variant(StrToFloatDef(d->FieldByName("ProdutoPara")->AsString(), 0)),
        Variant(almoxarifado != 0 ? almoxarifado : f.codigoAlmoxarifadoPadrao_),
        d->FieldByName("CodigoObjetoCusto")->Value(),
        d->FieldByName("CodigoContaContabil")->Value(), d->FieldByName("Valor")->Value());
  }
}

void ReabreNotaNaListaXML(double Empresa, double Nota) {
  TQuery* notas = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  notas->Close();
  for (auto [nome, valor] : std::initializer_list<std::pair<const char*, Variant>>{
           {"eliminar_filtro_data", Variant(1)},
           {"aberta", Variant("S")},
           {"divergente", Variant("S")},
           {"fechada", Variant("S")},
           {"advertencia", Variant("S")},
           {"cancelada", Variant("S")},
           {"denegada", Variant("S")},
           {"codigo_empresa", Variant(Empresa)},
           {"sequencial_nota_entrada", Variant(Nota)}})
    if (TParam* p = notas->Params.FindParam(nome)) p->SetValue(valor);
  notas->Open();
}

void AtualizaCustoMedioXML(TObject* Sender, double Empresa, double Nota) {
  ReabreNotaNaListaXML(Empresa, Nota);
  F_Nota_Entrada_Detalhe_Novo->MainTable = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  TQuery* itens = F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada;
  itens->Close();
  if (TParam* p = itens->Params.FindParam("SEQUENCIAL_NOTA_ENTRADA")) p->SetValue(Variant(Nota));
  itens->Open();
  F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia = 0;
  F_Nota_Entrada_Detalhe_Item_Novo->MainTable = itens;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    itens->Edit();
    F_Nota_Entrada_Detalhe_Item_Novo->Valor_Unitario(Sender);
    const Variant custo = itens->FieldByName("VALOR_UNITARIO")->Value();
    const Variant item = itens->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
    itens->Cancel();
    ExecutaSQL(kSqlCustoMedioItem, {{"VALOR_UNITARIO", custo}, {"SEQUENCIAL_ITEM_ENTRADA", item}});
  }
}

// The first layouts' form shares the header's values alone.
template ParametrosNotaXML GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos>::ParametrosCabecalho(
    TF_Nota_Entrada_DE_PARA_Produtos& f, const CabecalhoNotaXML& c);
template struct GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
template struct GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace vorta

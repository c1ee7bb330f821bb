// Binding the document and what the form shows before the category is
// given: header, issuer, transport, the first titles and, for a CT-e, the
// documents it carries; and the code searches of the grids.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlEntidadeFornecedorV2 = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE E.ID_ENTIDADE = F.ID_ENTIDADE(+)
   AND E.ID_ENTIDADE = C.ID_ENTIDADE(+)
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlEntidadeCnpjV2 = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE E.ID_ENTIDADE = F.ID_ENTIDADE(+)
   AND E.ID_ENTIDADE = C.ID_ENTIDADE(+)
   AND E.CPF_CNPJ = :CNPJ
)sql";

constexpr const char* kSqlBuscaNfeV2 = R"sql(
SELECT t.id_nota_fiscal, t.tipo_documento, t.sequencial_nota, t.especie, t.serie,
       t.numero_documento, t.data_emissao
  FROM vorta_nfe.nota_fiscal t
 WHERE chave_Acesso = :chave_acesso
   AND t.codigo_empresa = :codigo_empresa
)sql";

constexpr const char* kSqlUFEmpresaV2 = R"sql(
SELECT UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

Variant DataOuNulo(const std::string& texto) {
  TDateTime d{};
  return texto != "//" && TryStrToDate(texto, d) ? Variant(d) : Variant();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2::ExecutaWS() {
  const std::string texto = XMLDocument1->Text();
  auto recebe = [this](const std::string& cnpj) {
    if (Origem.SetCNPJDestinatario) Origem.SetCNPJDestinatario(cnpj);
  };
  if (Origem.TipoDocumento != 0) {
    DocXMLCTe = LeCTeXML(texto);
    if (DocXMLCTe.Versao != "2.00")
      throw EXMLDocumento(
          "Versão de XML não suportada! Apenas permitida versão 2.00 do layout do CTe!");
    recebe(DocXMLCTe.dest.Documento());
    CNPJEmitente = DocXMLCTe.emit.CNPJ;
    CNPJEmitenteCTe = retornaCNPJTomador();
  } else {
    DocXML = LeNFeXML(texto);
    if (DocXML.Versao != "3.10")
      throw EXMLDocumento(
          "Versão de XML não suportada! Apenas permitida versão 3.10 do layout da NFe!");
    recebe(DocXML.dest.Documento());
    CNPJEmitente = DocXML.emit.Documento();
  }
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaCNPJTomador() {
  // The reader takes toma3 as toma03 and an unknown code as the sender.
  return DocXMLCTe.CNPJTomador(&CNPJTipoCTe);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  contadorTitulos_ = 1;
  edt_CategoriaEntrada->Clear();
  TipoDocumento = Origem.TipoDocumento != 0 ? "CTe" : "NFe";
  TipoDocumentoXML = TipoDocumento;
  const bool cte = TipoDocumento == "CTe";
  cxGrid1->Height = cte ? 135 : 262;
  pTituloPagar->SetVisible(cte);
  q_CategoriaEntrada->Close();
  RxMemoryData->EmptyTable();
  RxMDistribuicaoCusto->EmptyTable();
  RxMemoryOrdemCompra->EmptyTable();
  LeCabecalho();
  for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra,
                                                      btnPreview, B_LimpaOC})
    c->SetVisible(!cte);
  grpDocReferenciados->SetVisible(cte);
  LeFornecedor();
  L_Remetente->Caption = NomeEntidade;
  edt_DataEmi->Clear();
  if (DataEmissao != "//") {
    edt_DataEmi->SetText(DataEmissao);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  L_Documento->Caption = NumeroNota;
  L_Valor->Caption = ValorTotal;
  RxMTitulos->EmptyTable();
  RxMemoryDocRelacionados->EmptyTable();
  TitulosAoMostrar();
  if (cte) DocumentosRelacionados();
  Confere = true;
  if (edt_DataEmi->CanFocus())
    edt_DataEmi->SetFocus();
  else if (edt_Data->CanFocus())
    edt_Data->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::LeCabecalho() {
  if (TipoDocumento == "NFe") {
    const TNFeXML& n = DocXML;
    ChaveAcessoNFe = n.Id;
    DataEmissao = DataTextoXML(n.ide.dhEmi);
    NumeroNota = n.ide.nNF;
    Serie = n.ide.serie;
    Especie = n.ide.mod;
    DespesasAcessorias = n.ICMSTot.vOutro;
    ValorTotal = n.ICMSTot.vNF;
    Descontos = n.ICMSTot.vDesc;
    TotalProdutos = n.ICMSTot.vProd;
    valorServico.clear();
    ValorIPINota = n.ICMSTot.vIPI;
    ValorFrete = n.ICMSTot.vFrete;
    SubstituicaoICMS = n.ICMSTot.vST;
    cMunicipioOrigem.clear();
    cMunicipioDestino.clear();
    PesoBruto = PesoLiquido = EspVol = "";
    // The weights and kind are the last volume's.
    for (const TVolumeXML& v : n.transp.vol) {
      PesoBruto = v.pesoB;
      PesoLiquido = v.pesoL;
      EspVol = v.esp;
    }
    PlacaTransporte = n.transp.placa;
    UFTransportadora = n.transp.transporta.UF;
    return;
  }
  const TCTeXML& c = DocXMLCTe;
  ChaveAcessoNFe = c.ChaveAcesso();
  DataEmissao = DataTextoXML(c.ide.dhEmi);
  NumeroNota = c.ide.nCT;
  Serie = c.ide.serie;
  Especie = "57";
  DespesasAcessorias = Descontos = TotalProdutos = ValorIPINota = ValorFrete = SubstituicaoICMS =
      "0";
  ValorTotal = valorServico = c.vTPrest;
  cMunicipioOrigem = c.ide.cMunIni;
  cMunicipioDestino = c.ide.cMunFim;
  PesoBruto = PesoLiquido = EspVol = "0";
  PlacaTransporte.clear();
  UFTransportadora.clear();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::LeFornecedor() {
  auto q =
      codigo_fornecedor != 0
          ? AbreQuery(kSqlEntidadeFornecedorV2, {{"CODIGO_FORNECEDOR", Variant(codigo_fornecedor)}})
          : AbreQuery(kSqlEntidadeCnpjV2, {{"CNPJ", Variant(CNPJEmitente)}});
  if (q->IsEmpty()) {
    Application().MessageBox("Entidade não cadastrada", "Importação XML",
                             MB_OK | MB_ICONINFORMATION);
    Abort();
  }
  codFornec = ValorOuZero(q->FieldByName("CODIGO_FORNECEDOR")->Value());
  IdEntidade = q->FieldByName("ID_ENTIDADE")->AsFloat();
  codigo_fornecedor = codFornec;
  UF = q->FieldByName("UF")->AsString();
  NomeEntidade = q->FieldByName("NOME")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::AdicionaTitulo(double Valor, const std::string& Numero,
                                                         const Variant& Vencimento, int Aprovado,
                                                         const std::string& Razao) {
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  if (conferePagador_) {
    try {
      RxMTitulosfornecedorChange();
    } catch (...) {
      RxMTitulos->Cancel();
      throw;
    }
  }
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(Razao);
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString(Numero);
  RxMTitulos->FieldByName("Valor")->SetValue(Variant(Valor));
  RxMTitulos->FieldByName("DataVencimento")->SetValue(Vencimento);
  RxMTitulos->FieldByName("Sequencial")->SetValue(Variant(contadorTitulos_++));
  RxMTitulos->FieldByName("Aprovado")->SetValue(Variant(Aprovado));
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::TitulosAoMostrar() {
  if (TipoDocumento == "NFe") {
    for (const TDuplicataXML& dup : DocXML.cobr.dup)
      AdicionaTitulo(ValorTextoXML(dup.vDup), dup.nDup, DataOuNulo(DataTextoXML(dup.dVenc)), 0,
                     NomeEntidade);
    return;
  }
  ProporTitulosCTe(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::ProporTitulosCTe(bool AoMostrar) {
  // The category's titles name a payee that must be a registered supplier.
  conferePagador_ = !AoMostrar;
  ScopeExit fim([this] { conferePagador_ = false; });
  auto regras = RegrasFreteTransportadoraXML(codFornec, ValorOuZero(FSeqCategoriaEntrada));
  const bool automatico =
      !regras->IsEmpty() && regras->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1;
  sbInserirTitulo->SetEnabled(!automatico);
  sbExcluirTitulo->SetEnabled(!automatico);
  cxGrid2DBTableView1->OptionsData.Editing = !automatico;
  // Opening names the issuer as payee; a category's titles name the carrier
  // of the rules (the supplier when it is no carrier).
  const std::string razao = AoMostrar || regras->IsEmpty()
                                ? NomeEntidade
                                : regras->FieldByName("RAZAO_SOCIAL")->AsString();
  const Variant emissao = DataOuNulo(DataEmissao);
  if (!automatico) {
    // The instalments after the invoice split its value, each with its own
    // value and due date; an invoice without instalments is one title of
    // its original value. Taking both would bill the freight twice.
    const TCobrancaXML& cobr = DocXMLCTe.cobr;
    if (!cobr.TemFatura) return;
    if (cobr.dup.empty()) AdicionaTitulo(ValorTextoXML(cobr.fat.vOrig), NumeroNota, emissao, 0, razao);
    for (const TDuplicataXML& dup : cobr.dup) {
      const Variant vencimento = DataOuNulo(DataTextoXML(dup.dVenc));
      AdicionaTitulo(ValorTextoXML(dup.vDup), NumeroNota, vencimento.IsNull() ? emissao : vencimento,
                     0, razao);
    }
    return;
  }
  const int64_t total = CentavosTextoXML(ValorTotal.empty() ? "0" : ValorTotal);
  int64_t soma = 0;
  for (regras->First(); !regras->Eof(); regras->Next()) {
    const int numero = regras->FieldByName("NUMERO")->AsInteger();
    const int ultima = regras->FieldByName("ULTIMA_PARCELA")->AsInteger();
    // Opening lets the approval criterion decide whether the last instalment
    // takes the remainder and whether the first is approved; the category's
    // regeneration always does both.
    const bool criterio =
        !AoMostrar || regras->FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString() == "S";
    int64_t parcela;
    if (criterio && numero == ultima) {
      parcela = total - soma;
    } else {
      const double percentual = ValorOuZero(regras->FieldByName("PERCENTUAL")->Value());
      parcela = CentavosPercentual(percentual, total);
      soma += parcela;
    }
    if (parcela <= 0) continue;
    Variant vencimento = emissao;
    if (!emissao.IsNull())
      vencimento = Variant(TDateTime{emissao.AsDateTime().Value +
                                     ValorOuZero(regras->FieldByName("DIAS_VENCIMENTO")->Value())});
    AdicionaTitulo(static_cast<double>(parcela) / 100.0, NumeroNota, vencimento,
                   criterio && numero == 1 && ultima > 1 ? 1 : 0, razao);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::DocumentosRelacionados() {
  TMemTable* d = RxMemoryDocRelacionados;
  d->EmptyTable();
  for (const TNotaPapelXML& nf : DocXMLCTe.DocumentosNormal.infNF) {
    d->Append();
    d->FieldByName("DataEmissao")->SetAsString(DataTextoXML(nf.dEmi));
    d->FieldByName("serie")->SetAsString(nf.serie);
    d->FieldByName("Nota")->SetValue(Variant(StrToFloatDef(nf.nDoc, 0)));
    d->FieldByName("Mod")->SetAsString(nf.mod);
    d->FieldByName("Valor")->SetAsString(nf.vNF);
    if (nf.mod == "01" || nf.mod == "1")
      d->FieldByName("especie")->SetAsString("NF");
    else if (nf.mod == "04" || nf.mod == "4")
      d->FieldByName("especie")->SetAsString("NFP");
    d->Post();
  }
  for (const std::string& chave : DocXMLCTe.DocumentosNormal.infNFe) {
    auto q = AbreQuery(kSqlBuscaNfeV2,
                       {{"CHAVE_ACESSO", Variant(chave)}, {"CODIGO_EMPRESA", Origem.codEmpresa}});
    d->Append();
    d->FieldByName("chaveacesso")->SetAsString(chave);
    if (!q->IsEmpty()) {
      d->FieldByName("DataEmissao")
          ->SetAsString(FormatDateTime("dd/mm/yyyy", q->FieldByName("DATA_EMISSAO")->AsDateTime()));
      d->FieldByName("serie")->SetAsString(q->FieldByName("SERIE")->AsString());
      d->FieldByName("Nota")->SetValue(q->FieldByName("NUMERO_DOCUMENTO")->Value());
    }
    d->FieldByName("especie")->SetAsString("NFe");
    d->FieldByName("Mod")->SetAsString("NFe");
    d->Post();
  }
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::pesquisaPorTipo(int Tipo) {
  if (Tipo < 0 || Tipo > 9) return "";
  TPesquisaMapeamento c;
  c.Empresa = ValorOuZero(Origem.codEmpresa);
  c.Material = StrToFloatDef(RxMemoryData->FieldByName("ProdutoPara")->AsString(), -1);
  c.ComOrdens = TemOrdens();
  if (c.ComOrdens) ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
  if (Tipo == 1) {
    auto q = AbreQuery(kSqlUFEmpresaV2, {{"CODIGO_EMPRESA", Origem.codEmpresa}});
    c.DentroDoEstado = !q->IsEmpty() && q->Fields(0)->AsString() == UF;
    defineRegraCfop();
    c.RegraCfop = TipoDocumento == "NFe" ? ExisteRegraNFE : ExisteRegraCTE;
    c.DigitoCfop = TipoDocumento == "NFe" ? SQLRegraCFOPNFE : SQLRegraCFOPCTE;
  }
  if (Tipo == 9)
    c.ContaContabil = RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsFloat();
  return PesquisaMapeamentoXML(Tipo, c);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::abrePesquisa(const std::string& SQL) {
  const Variant escolha = F_PesquisaGlobal5->Open(SQL, 1, "", pgWordSearch, 3, 2);
  return escolha.IsNull() ? std::string() : escolha.AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::B_NovoClick(TObject*) {
  ImprimeDivergenciasXML(ValorOuZero(Origem.codEmpresa));
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2::TemOrdens() const {
  for (const std::string& l : Memo_OrdemCompra->Lines.Items())
    if (!Trim(l).empty()) return true;
  return false;
}

}  // namespace vorta

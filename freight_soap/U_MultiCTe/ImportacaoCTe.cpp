// A returned CT-e becomes an incoming note without the clerk: the supplier
// XML mapping screens are driven as a clerk would drive them, in their
// unattended mode, with the category, account and cost object configured for
// the platform's CT-e; whatever fails lands on the order's link row.
#include "frame/Rotinas.h"
#include "frame/RotinasSessao.h"
#include "freight_soap/U_MultiCTe.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/net/Xml.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

// Puts the CT-e text into a mapping screen and binds it.
template <class Tela>
void Vincula(Tela& f, const std::string& texto) {
  f.PoeDocumento(texto);
  f.ExecutaWS("CTE");
}

// The steps a clerk takes on a mapping screen once the document is bound:
// dates and category, then the save.
template <class Tela>
void Grava(Tela& f, TDateTime emissao, double categoria) {
  f.edt_DataEmi->SetText(FormatDateTime("dd/mm/yyyy", emissao));
  f.edt_Data->SetText(FormatDateTime("dd/mm/yyyy", DateOf(DataHoraServidor())));
  f.edt_CategoriaEntrada->SetText(FloatToStr(categoria));
  f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  f.B_GravaClick(f.B_Grava);
}

}  // namespace

std::string TF_MultiCTe::VersaoXMLCTe(const std::string& texto) {
  XmlDocument documento = XmlDocument::Parse(texto);
  return documento.Root().Attribute("versao");
}

void TF_MultiCTe::PreparaImportacaoCTe(const std::string& texto) {
  const std::string versao = VersaoXMLCTe(texto);
  // The trial screen is only there to bind the text: it goes as soon as it
  // has.
  if (versao != "4.00" && versao != "3.00") {
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this);
    ScopeExit libera([f] { f->Free(); });
    Vincula(*f, texto);
  } else {
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
    ScopeExit libera([f] { f->Free(); });
    Vincula(*f, texto);
  }
}

void TF_MultiCTe::ImportaXmlMultiCTE(const Variant& CodigoEmpresa, const std::string& ChaveAcesso,
                                     const std::string&) {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("codigo_empresa").SetValue(CodigoEmpresa);
  Q_ParametrosEDoc->Open();
  codigoEmpresaImportacao_ = CodigoEmpresa;
  const Variant protocolo = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  const std::string xml = Q_NotasFiscais->FieldByName("CTE_XML")->AsString();
  // A CT-e that cannot be read is a failed import, told as such: it is not
  // registered and the next run tries it again.
  if (xml.empty())
    throw Exception("Erro ao importar XML do CTe: Chave de Acesso: " + ChaveAcesso +
                    " não encontrada!");
  try {
    PreparaImportacaoCTe(xml);
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro ao importar XML: ") + e.what() +
                    " - Chave de Acesso: " + ChaveAcesso);
  }
  const std::string versao = VersaoXMLCTe(xml);
  const TDateTime emissao = DateOf(Q_NotasFiscais->FieldByName("CTE_DATA_EMISSAO")->AsDateTime());
  const std::string uf =
      Q_ParametrosEDoc->IsEmpty() ? std::string() : Q_ParametrosEDoc->FieldByName("UF")->AsString();

  auto* lista = make<TF_Nota_Entrada_Novo>(this);
  TF_Nota_Entrada_Novo* listaAnterior = F_Nota_Entrada_Novo;
  F_Nota_Entrada_Novo = lista;
  TExceptionEvent anterior = Application().OnException;
  protocoloImportacao_ = protocolo;
  falhaImportacao_.clear();
  Application().OnException = [this](TObject* s, const std::exception& e) {
    NotificarErroMultiCTE(s, e);
  };
  ImportacaoMultiCTe = true;
  ScopeExit limpa([&] {
    ImportacaoMultiCTe = false;
    ImportacaoSilenciosa = false;
    Application().OnException = anterior;
    F_Nota_Entrada_Novo = listaAnterior;
    lista->Free();
  });
  lista->FormShow(lista);
  const double empresa = ValorOuZero(CodigoEmpresa);
  auto prepara = [&](auto& f) {
    f.CodigoEmpresa = empresa;
    f.UfEmpresa = uf;
    f.nChaveAcesso = ChaveAcesso;
    f.nEspecie = "CTE";
    // The mapping screen's creation clears the switch: it is set on the
    // screen that imports.
    ImportacaoSilenciosa = true;
    Vincula(f, xml);
  };
  if (versao == "3.00") {
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this);
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = f;
    ScopeExit libera([f] {
      F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
      f->Free();
    });
    prepara(*f);
    f->GravaComNota = notaGravada_;
    f->HabilitaDesabilitaImpostoEntradaAutomatico();
    f->CarregaDadosNotaFiscal();
    f->TomaParametrosMultiCte(*Q_ParametroMultiCte);
    Grava(*f, emissao, id_categoria_MultiCTe);
  } else {
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this);
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = f;
    ScopeExit libera([f] {
      F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
      f->Free();
    });
    prepara(*f);
    f->GravaComNota = notaGravada_;
    f->FormShow(f);
    Grava(*f, emissao, id_categoria_MultiCTe);
  }
  if (!falhaImportacao_.empty()) throw Exception(falhaImportacao_);
}

}  // namespace vorta

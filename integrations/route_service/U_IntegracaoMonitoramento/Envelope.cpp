// The copies of a request and of an answer kept on the romaneio.
#include "integrations/RotinasIntegracao.h"
#include "integrations/route_service/U_IntegracaoMonitoramento.h"
#include "platform/core/Format.h"
#include "platform/net/SoapTipos.h"
#include "platform/net/Xml.h"

namespace vorta {

namespace {

using C = TSoapTipo::Categoria;

const char* NomeServico(TServico s) {
  return s == ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

std::string Elemento(const std::string& nome, const std::string& texto) {
  if (texto.empty()) return "<" + nome + "/>";
  return "<" + nome + ">" + XmlEscape(texto) + "</" + nome + ">";
}

// The member's value as the copy shows it; empty for an absent object.
std::string TextoMembro(const TRemotable& objeto, size_t i) {
  const TSoapMembro& m = objeto.Tipo().Membros[i];
  const TSoapValor& v = objeto.Valor(static_cast<int>(i));
  switch (m.Tipo->categoria) {
    case C::Inteiro:
    case C::Longo:
      return std::to_string(v.AsInteiro());
    case C::Booleano:
      return v.AsBooleano() ? "True" : "False";
    case C::DataHora: {
      // The trip carries UTC; the copy shows the workstation's time.
      TDateTime local;
      if (v.Vazio() || !LeDataIso(v.AsTexto(), local)) return {};
      return FormatDateTime("yyyy-mm-dd hh:nn:ss", local);
    }
    default:
      return v.AsTexto();
  }
}

}  // namespace

void MontaXMLObjeto(std::string& Pai, const TRemotable& Objeto, TServico Servico, bool Resposta) {
  const std::string nome =
      Resposta ? std::string(NomeServico(Servico)) + "Response" : Objeto.Tipo().Nome;
  Pai += "<" + nome + ">";
  const std::vector<TSoapMembro>& membros = Objeto.Tipo().Membros;
  for (size_t i = 0; i < membros.size(); ++i) {
    const TSoapMembro& m = membros[i];
    if (m.Tipo->categoria == C::Lista) {
      Pai += "<" + m.Nome + ">";
      for (const TSoapValor& item : Objeto.Lista(m.Nome))
        if (item.AsObjeto()) MontaXMLObjeto(Pai, *item.AsObjeto(), Servico, false);
      Pai += "</" + m.Nome + ">";
      continue;
    }
    std::string texto;
    try {
      texto = TextoMembro(Objeto, i);
    } catch (const std::exception&) {
      texto.clear();  // a member that cannot be written is left empty
    }
    Pai += Elemento(m.Nome, texto);
  }
  Pai += "</" + nome + ">";
}

std::string GeraXMLEnvelope(const TRemotable& Objeto, const std::string& Login,
                            const std::string& /*Senha*/, TServico Servico, bool Resposta,
                            const std::string& Namespace) {
  const std::string operacao = std::string(NomeServico(Servico)) + (Resposta ? "Response" : "");
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Body>";
  xml += "<" + operacao + " xmlns=\"" + XmlEscape(Namespace) + "\">";
  if (!Resposta) {
    // The copy is kept: the password is never written into it.
    xml += Elemento("Login", Login) + "<Senha/>";
  }
  MontaXMLObjeto(xml, Objeto, Servico, Resposta);
  xml += "</" + operacao + "></Body></soap:Envelope>";
  return xml;
}

}  // namespace vorta

// What the stand-in does with the operations the freight-service screen
// calls: loads and their orders, the NF-e files and their links, the
// documents it issues, the cancellation.
#include <algorithm>

#include "freight_soap/standin/PlataformaFretesStandIn/Comum.h"
#include "platform/core/Text.h"
#include "platform/net/Xml.h"

namespace vorta {

namespace {

using Carga = PlataformaFretesStandIn::Carga;

void Resultado(TRemotable& r, int codigo, const std::string& mensagem) {
  r.SetInteiro("CodigoMensagem", codigo);
  r.SetTexto("Mensagem", mensagem);
  r.SetBooleano("Status", codigo >= 200 && codigo <= 299);
}

std::string SoDigitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The NF-e's access key: its protocol's chNFe, else the infNFe Id less "NFe".
std::string ChaveNFe(const XmlDocument& doc) {
  if (XmlNode ch = doc.Root().Find("chNFe")) return ch.Text();
  XmlNode inf = doc.Root().Name() == "infNFe" ? doc.Root() : doc.Root().Find("infNFe");
  std::string id = inf.Attribute("Id");
  return id.rfind("NFe", 0) == 0 ? id.substr(3) : id;
}

}  // namespace

void PlataformaFretesStandIn::Estado::EmiteSeCompleta(Carga& carga) {
  if (!emite || !carga.Fechada || carga.Cancelada || carga.CTes > 0 || carga.Pedidos.empty())
    return;
  for (const auto& p : carga.Pedidos)
    if (!p.NotaVinculada) return;
  const std::string emissao = Agora();
  // dd/mm/yyyy: the key's year and month.
  const std::string aamm = emissao.substr(8, 2) + emissao.substr(3, 2);
  const auto& [cnpjTomador, nomeTomador] = remetentes[carga.Protocolo];
  bool emEmissao = false;
  int posicao = 0;
  for (const auto& p : carga.Pedidos) {
    Documento d;
    d.EmEmissao = opcoes.CTeEmEmissao == ++posicao;
    emEmissao = emEmissao || d.EmEmissao;
    d.ProtocoloCarga = carga.Protocolo;
    d.ProtocoloPedido = p.Protocolo;
    d.Numero = proximoCTe++;
    d.Emissao = emissao;
    d.Chave = ChaveDocumento("31", aamm, opcoes.CnpjTransportadora, 57, 1, d.Numero);
    d.Xml = XmlCTe(d.Chave, d.Numero, emissao, opcoes.CnpjTransportadora, opcoes.NomeTransportadora,
                   opcoes.UfTransportadora, cnpjTomador, nomeTomador, opcoes.ValorFrete,
                   opcoes.ListaNFeNoCTe ? p.ChaveNFe : std::string());
    d.Pdf = PdfSimples("CT-e " + std::to_string(d.Numero) + " " + d.Chave);
    ctes.push_back(d);
    ++carga.CTes;
  }
  Documento m;
  m.ProtocoloCarga = carga.Protocolo;
  m.EmEmissao = emEmissao;
  m.Numero = proximoMDFe++;
  m.Emissao = emissao;
  m.Chave = ChaveDocumento("31", aamm, opcoes.CnpjTransportadora, 58, 1, m.Numero);
  m.Pdf = PdfSimples("MDF-e " + std::to_string(m.Numero) + " " + m.Chave);
  mdfes.push_back(m);
  ++carga.MDFes;
  carga.Situacao = "AgImpressaoDocumentos";
}

void PlataformaFretesStandIn::Estado::Opera(const TMethodInfo& op, const std::vector<TSoapValor>& a,
                                            TRemotable& r) {
  auto carga = [this](int64_t protocolo) -> Carga* {
    for (Carga& c : cargas)
      if (c.Protocolo == protocolo) return &c;
    return nullptr;
  };
  const std::string& nome = op.Nome;
  if (nome == "AdicionarCarga") {
    const TRemotable* dados = a[0].AsObjeto();
    const std::string numero = dados ? dados->Texto("NumeroCarga") : std::string();
    const std::string pedido = dados ? dados->Texto("NumeroPedidoEmbarcador") : std::string();
    if (numero.empty() || pedido.empty())
      return Resultado(r, 400, "Número da carga e do pedido são obrigatórios.");
    if (!dados->Objeto("Remetente") || !dados->Objeto("Destinatario"))
      return Resultado(r, 400, "Remetente e destinatário são obrigatórios.");
    auto c = std::find_if(cargas.begin(), cargas.end(),
                          [&](const Carga& x) { return x.NumeroCarga == numero && !x.Cancelada; });
    if (c == cargas.end()) {
      Carga nova;
      nova.NumeroCarga = numero;
      nova.Protocolo = proximoProtocolo++;
      nova.Situacao = "AgNFe";
      cargas.push_back(nova);
      c = cargas.end() - 1;
    }
    const TRemotable* rem = dados->Objeto("Remetente");
    remetentes[c->Protocolo] = {SoDigitos(rem->Texto("CPFCNPJ")), rem->Texto("RazaoSocial")};
    auto p = std::find_if(c->Pedidos.begin(), c->Pedidos.end(),
                          [&](const auto& x) { return x.NumeroPedido == pedido; });
    if (p == c->Pedidos.end()) {
      PlataformaFretesStandIn::Pedido novo;
      novo.NumeroPedido = pedido;
      novo.Protocolo = proximoProtocolo++;
      c->Pedidos.push_back(novo);
      p = c->Pedidos.end() - 1;
    }
    if (dados->Booleano("FecharCargaAutomaticamente")) c->Fechada = true;
    TRemotable& protocolos = r.NovoObjeto("Objeto");
    protocolos.SetInteiro("protocoloIntegracaoCarga", c->Protocolo);
    protocolos.SetInteiro("protocoloIntegracaoPedido", p->Protocolo);
    return Resultado(r, 200, "");
  }
  if (nome == "BuscarSituacaoCarga") {
    const TRemotable* protocolo = a[0].AsObjeto();
    Carga* c = protocolo ? carga(protocolo->Inteiro("protocoloIntegracaoCarga")) : nullptr;
    if (!c) return Resultado(r, 400, "Carga não localizada.");
    TRemotable& s = r.AdicionaObjeto("Objeto");
    s.SetTexto("NumeroCarga", c->NumeroCarga);
    s.SetInteiro("ProtocoloCarga", c->Protocolo);
    s.SetEnum("SituacaoCarga", c->Situacao);
    return Resultado(r, 200, "");
  }
  if (nome == "EnviarArquivoXMLNFe") {
    const std::string& bytes = a[0].AsTexto();
    std::u16string texto;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      texto += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    std::string chave;
    try {
      const std::string xml = Utf16ToUtf8(texto);
      chave = ChaveNFe(XmlDocument::Parse(xml));
      if (SoDigitos(chave).size() != 44) throw Exception("sem chave");
      nfes[chave] = xml;
    } catch (const std::exception&) {
      return Resultado(r, 400, "Arquivo XML da NF-e inválido.");
    }
    const std::string token = "NFE-" + chave;
    const bool repetido = chavePorToken.count(token) > 0;
    chavePorToken[token] = chave;
    r.SetTexto("Objeto", token);
    return Resultado(r, repetido ? 500 : 200, repetido ? "A NF-e já foi recebida." : "");
  }
  if (nome == "IntegrarNotasFiscais") {
    const TRemotable* protocolo = a[0].AsObjeto();
    Carga* c = protocolo ? carga(protocolo->Inteiro("protocoloIntegracaoCarga")) : nullptr;
    if (!c || c->Cancelada) return Resultado(r, 400, "Carga não localizada.");
    auto p = std::find_if(c->Pedidos.begin(), c->Pedidos.end(), [&](const auto& x) {
      return x.Protocolo == protocolo->Inteiro("protocoloIntegracaoPedido");
    });
    if (p == c->Pedidos.end()) return Resultado(r, 400, "Pedido não localizado na carga.");
    if (a[1].Itens().empty()) return Resultado(r, 400, "Nenhum token de NF-e informado.");
    for (const TSoapValor& t : a[1].Itens()) {
      auto k = chavePorToken.find(t.AsObjeto()->Texto("Token"));
      if (k == chavePorToken.end()) return Resultado(r, 400, "Token de NF-e não localizado.");
      p->ChaveNFe = k->second;
    }
    p->NotaVinculada = true;
    EmiteSeCompleta(*c);
    r.SetBooleano("Objeto", true);
    return Resultado(r, 200, "");
  }
  if (nome == "BuscarCTesPorCarga" || nome == "BuscarMDFesPorCarga") {
    const bool cte = nome == "BuscarCTesPorCarga";
    Carga* c = carga(a[0].AsInteiro());
    if (!c) return Resultado(r, 400, "Carga não localizada.");
    const std::string tipo = a[1].AsTexto();  // the enumeration's name
    const bool pdf = tipo == "PDF" || tipo == "Todos", xml = tipo == "XML" || tipo == "Todos";
    const int64_t inicio = a[2].AsInteiro(), limite = a[3].AsInteiro();
    TRemotable& pagina = r.NovoObjeto("Objeto");
    pagina.SetLista("Itens");
    int total = 0;
    for (const Documento& d : cte ? ctes : mdfes) {
      if (d.ProtocoloCarga != c->Protocolo) continue;
      if (total++ < inicio || total > inicio + limite) continue;
      TRemotable& doc = pagina.AdicionaObjeto("Itens");
      doc.SetTexto("Chave", d.Chave);
      if (d.EmEmissao)
        doc.SetNulo("DataEmissao");
      else
        doc.SetTexto("DataEmissao", d.Emissao);
      doc.SetInteiro("Numero", d.Numero);
      doc.SetInteiro("Serie", 1);
      if (pdf && !d.EmEmissao) doc.SetTexto("PDF", Base64Encode(d.Pdf));
      if (cte) {
        doc.SetEnum("SituacaoCTeSefaz", d.EmEmissao ? "Pendente" : "Autorizada");
        doc.AdicionaItem("ProtocolosDePedidos", TSoapValor::Inteiro(d.ProtocoloPedido));
        if (xml && !d.EmEmissao) doc.SetTexto("XML", d.Xml);
      } else {
        doc.SetEnum("StatusMDFe", d.EmEmissao ? "Pendente" : "Autorizado");
      }
    }
    pagina.SetInteiro("NumeroTotalDeRegistro", total);
    return Resultado(r, 200, "");
  }
  if (nome == "SolicitarCancelamentoDaCarga") {
    Carga* c = carga(a[0].AsInteiro());
    if (!c || c->Cancelada) return Resultado(r, 400, "Carga não localizada.");
    motivosCancelamento[c->Protocolo] = a[1].AsTexto();
    usuariosCancelamento[c->Protocolo] = a[2].AsTexto();
    r.SetEnum("Objeto", "EmCancelamento");
    return Resultado(r, 200, "Solicitação de cancelamento recebida.");
  }
  if (nome == "ConsultarDetalhesCancelamentoDaCarga") {
    Carga* c = carga(a[0].AsInteiro());
    if (!c || !motivosCancelamento.count(c->Protocolo))
      return Resultado(r, 400, "Não há cancelamento solicitado para a carga.");
    TRemotable& d = r.NovoObjeto("Objeto");
    d.SetTexto("DataCancelamento", Agora());
    d.SetTexto("MotivoCancelamento", motivosCancelamento[c->Protocolo]);
    d.SetTexto("UsuarioERP", usuariosCancelamento[c->Protocolo]);
    using D = PlataformaFretesStandIn::DesfechoCancelamento;
    const char* situacao = desfecho == D::Cancelada        ? "Cancelada"
                           : desfecho == D::Rejeitada      ? "CancelamentoRejeitado"
                           : desfecho == D::EmCancelamento ? "EmCancelamento"
                                                           : "AguardandoAprovacao";
    d.SetEnum("SituacaoCancelamento", situacao);
    if (desfecho == D::Rejeitada) d.SetTexto("MotivoRejeicaoCancelamento", motivoRejeicao);
    if (desfecho == D::Cancelada) {
      c->Cancelada = true;
      c->Situacao = "Cancelada";
    }
    return Resultado(r, 200, "");
  }
  throw ERemotableException("Operação não atendida pelo simulador: " + nome);
}

}  // namespace vorta

// Shared ownership the way the controls expect it: an object starts with one reference; remember() adds one,
// forget() drops one and deletes the object when none is left.
#pragma once

class CReferenceCounter {
public:
    CReferenceCounter() = default;
    CReferenceCounter(const CReferenceCounter&) = delete;
    CReferenceCounter& operator=(const CReferenceCounter&) = delete;
    virtual ~CReferenceCounter() = default;

    void remember() { ++nbReference; }
    void forget() {
        if (--nbReference <= 0) delete this;
    }
    long getNbReference() const { return nbReference; }

private:
    long nbReference = 1;
};
